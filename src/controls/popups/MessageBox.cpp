/*
 * Fills the title, the message and the buttons of a skin, and opens the box from within its
 * constructor. The buttons end in closeWith(), directly or through dismiss(), which runs at most
 * one callback and then closes. The two-button box hands its cancel callback to the base class, so
 * dismiss() means Cancel there.
 */
#include "controls/popups/MessageBox.h"

#include "config/UIStrings.h"
#include "controls/buttons/IconButtons.h"

namespace tarvex {

MessageBox::MessageBox(const QString& title, const QString& message, Callback onClose, const QString& buttonText)
    : m_onClose(std::move(onClose))
{
    setSkin("MessageBoxSkin");
    textField("txtTitle").setText(title);
    textField("txtMessage").setText(message);
    auto* button = part<ContinueButton>("mcBtnOk");
    button->setButtonText(buttonText.isEmpty() ? UIStrings::loc("PUB_Btn_Ok") : buttonText);
    button->doFunction = [this] { dismiss(); };
    open();
}

void MessageBox::dismiss()
{
    closeWith(m_onClose);
}

void MessageBox::closeWith(const Callback& callback)
{
    // The flag is set before the call, so a callback that dismisses the box again cannot run a
    // second time.
    if (!std::exchange(m_reported, true) && callback)
        callback();
    closeBox();
}

MessageBoxOkCancel::MessageBoxOkCancel(const QString& title, const QString& message, Callback onOk, Callback onCancel,
                                       const QString& okText, const QString& cancelText)
    : MessageBox(title, message, std::move(onCancel), okText)
{
    // Replaces the base's handler, which would run the cancel callback.
    part<ContinueButton>("mcBtnOk")->doFunction = [this, onOk = std::move(onOk)] { closeWith(onOk); };

    auto* cancel = part<ContinueButton>("mcBtnCancel");
    cancel->setVisible(true);
    cancel->setIconNum(IconButton::Icon::Stop);
    cancel->setButtonText(cancelText.isEmpty() ? UIStrings::loc("PUB_Btn_Cancel") : cancelText);
    cancel->doFunction = [this] { dismiss(); };
}

} // namespace tarvex
