#pragma once

#include "shell/GenericPopUp.h"

namespace tarvex {

/// A box with a title, a message and one button. It shows as soon as it is made, and frees itself when it closes.
///
/// The button, the backdrop and the top bar's Home run the callback, while the box is still open. The top bar's Back
/// runs none.
class MessageBox : public GenericPopUp {
    Q_OBJECT

public:
    /// The button reads "OK" unless it is given a text.
    MessageBox(const QString& title, const QString& message, Callback onClose = {}, const QString& buttonText = {});

    void dismiss() override;

protected:
    /// Runs \a callback unless one has run already, and closes.
    void closeWith(const Callback& callback);

private:
    const Callback m_onClose;
    bool m_reported = false;
};

/// A box that asks a question. Whatever would close a MessageBox with its callback counts as Cancel.
class MessageBoxOkCancel : public MessageBox {
    Q_OBJECT

public:
    MessageBoxOkCancel(const QString& title, const QString& message, Callback onOk, Callback onCancel = {},
                       const QString& okText = {}, const QString& cancelText = {});
};

} // namespace tarvex
