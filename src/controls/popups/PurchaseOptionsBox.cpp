/*
 * Builds a popup whose options are stacked as rows in a container that grows with each one. A row
 * is a button that carries its option's action. askToConfirm() fills in a message and shows a
 * further button that runs the confirmed action. Closing goes through closeBox(), which lets the
 * base class close first and then runs the close callback.
 */
#include "controls/popups/PurchaseOptionsBox.h"

#include "config/UIStrings.h"
#include "controls/buttons/IconButtons.h"
#include "shell/Util.h"

namespace tarvex {

namespace {

class OptionButton : public GenericButton {
public:
    OptionButton(const PurchaseOptionsBox::Option& option, QQuickItem* parent)
        : GenericButton(ListenerType::None, parent)
    {
        // An option of kind "Shop" can be found as mcShop.
        setObjectName("mc" + option.kind);
        setSkin("PurchaseOptionRow");
        part("mcIcon")->setLabel(option.kind);
        if (option.kind == "Shop")
            Util::showAlternateShopIconIfExists(part("mcIcon"));
        textField("txtOpt").setText(option.name);
        textField("txtDesc").setText(option.description);
        textField("txtPrice").setText(option.price);
        textField("txtSecCurrencyPrice").setText(option.secCurrencyPrice);
        doFunction = option.action;
    }
};

} // namespace

PurchaseOptionsBox::PurchaseOptionsBox(const QString& title, Callback closeCallback)
    : m_closeCallback(std::move(closeCallback))
{
    setSkin("PurchaseOptionsBoxSkin");
    textField("txtTitle").setText(title);
    part<ContinueButton>("mcBtn")->setUp(UIStrings::loc("PUB_Btn_Back"), IconButton::Icon::Stop,
                                         [this] { closeBox(); });
    open();
}

void PurchaseOptionsBox::addOption(const Option& option)
{
    Clip* rows = part("mcOptions");
    auto* row = new OptionButton(option, rows);
    // The container's height is where the next row goes: from 0, with rows 60 high, the third
    // lands at 120 and leaves the height at 180.
    row->setY(rows->height());
    row->setWidth(rows->width());
    rows->setHeight(rows->height() + row->height());
}

void PurchaseOptionsBox::setTaxText(const QString& text)
{
    textField("txtTax").setText(text);
}

void PurchaseOptionsBox::askToConfirm(const QString& message, Callback confirmed)
{
    textField("txtConfirmMsg").setText(message);
    auto* button = part<ContinueButton>("mcBtnContinue");
    button->setUp(UIStrings::loc("PUB_Btn_Continue"), IconButton::Icon::GoOn, std::move(confirmed));
    button->setVisible(true);
}

void PurchaseOptionsBox::closeBox(Backdrop backdrop, Report report)
{
    GenericPopUp::closeBox(backdrop, report);
    // The member is emptied before the callback runs, so a close from inside the callback does not
    // run it again. It is emptied without a report too, which drops the callback for good.
    if (const Callback closed = std::exchange(m_closeCallback, {}); closed && report == Report::AsUsual)
        closed();
}

} // namespace tarvex
