/*
 * Wires the skin's keys to one typed string. Digit and delete presses build a new string and pass
 * it to edit(), which stores and redraws it; the display field is only a rendering of
 * m_displayValue. The owner's two callbacks are looked up at the press, so they can be set after
 * construction.
 */
#include "controls/NumPad.h"

#include "config/UIStrings.h"
#include "controls/buttons/NumPadButtons.h"

namespace tarvex {

using UIStrings::loc;

NumPad::NumPad(QQuickItem* parent)
    : Clip(parent)
{
    setObjectName("numPad");
    setTouchable(true);
    setSkin("NumPadSkin");

    for (const QChar digit : QStringView(u"0123456789")) {
        auto* key = part<NumPadButton>(QString("btnNum") + digit);
        key->setButtonText(digit);
        // At nine digits a further key changes nothing, because left() keeps the first nine of the
        // ten.
        key->doFunction = [this, digit] { edit((m_displayValue + digit).left(maxLength)); };
    }

    auto* proceed = part<NumPadOkButton>("btnContinue");
    proceed->setButtonText(loc("PUB_Btn_Continue"));
    proceed->doFunction = [this] { doFunction_Continue(); };
    part<NumPadCancelButton>("btnDelCancel")->doFunction = [this] {
        if (m_displayValue.isEmpty())
            doFunction_Cancel();
        else
            edit(m_displayValue.chopped(1));
    };
    resetDisplay();
}

void NumPad::ask(Entry entry, const QString& title, const QString& infoTop, const QString& infoBottom)
{
    // The kind has to be set before resetDisplay(), which reads it to choose between dots and
    // digits.
    m_entry = entry;
    part("mcBkg")->setFrame(entry == Entry::Pin ? 1 : 2);
    textField("txtTitle").setText(title);
    textField("txtInfoTop").setText(infoTop);
    setInfoBottomText(infoBottom);
    // Goes past edit(), so the bottom line just set stays until the first key.
    resetDisplay();
}

void NumPad::setInfoBottomText(const QString& text)
{
    textField("txtInfoBottom").setText(text);
}

void NumPad::setDisplayValue(const QString& digits)
{
    m_displayValue = digits;
    textField("txtDisplay").setText(m_entry == Entry::Pin ? QString(digits.size(), u'·') : digits).setUnicode(false);
    part<NumPadCancelButton>("btnDelCancel")
        ->setButtonText(loc(digits.isEmpty() ? "PUB_Btn_Cancel" : "PUB_Btn_Delete"));
}

void NumPad::edit(const QString& digits)
{
    setDisplayValue(digits);
    if (m_entry == Entry::Pin)
        setInfoBottomText(loc("PUB_Order_Msg3"));
}

} // namespace tarvex
