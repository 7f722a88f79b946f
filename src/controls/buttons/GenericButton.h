#pragma once

#include "display/Clip.h"

namespace tarvex {

/// The base of the buttons: a clip that runs an action, and looks pressed for it.
///
/// The pressed look is frame 2 of the skin's direct child "mcBtnBkg" or, without one, a brighter button.
class GenericButton : public tarvex::Clip {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum class ListenerType {
        /// Fires on the press, and looks pressed for a moment. Only one button at a time does.
        MouseDown,
        /// Fires when the finger is lifted over the button, and looks pressed while it is held there.
        Click,
        /// Fires on the press, and never changes its look.
        None,
    };

    Callback doFunction;
    /// Neither fires nor changes its look.
    bool disabled = false;

    void setButtonText(const QString& text) { buttonTextField().setText(text); }
    virtual TextField buttonTextField() const { return textField("txtBtn"); }

protected:
    explicit GenericButton(ListenerType listenerType, QQuickItem* parent = nullptr);

    /// Runs before doFunction, also when there is none.
    virtual void customAction() {}

    void close() override;

private:
    void fire();
    void startTimedPress();
    static void endTimedPress();
    void showPressed(bool pressed);

    const ListenerType m_listenerType;
};

} // namespace tarvex
