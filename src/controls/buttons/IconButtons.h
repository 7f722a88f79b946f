#pragma once

#include "controls/buttons/GenericButton.h"

namespace tarvex {

/// A button with an icon beside its text.
class IconButton : public tarvex::GenericButton {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The frames of the icon in ButtonCaption.qml; a skin may draw other glyphs for them.
    enum class Icon { GoOn = 1, Stop = 2, Offline = 5 };

    void setIconNum(Icon icon) { part("mcIcon")->setFrame(static_cast<int>(icon)); }

    void setUp(const QString& text, Icon icon, Callback action)
    {
        setButtonText(text);
        setIconNum(icon);
        doFunction = std::move(action);
    }

protected:
    IconButton(const QString& skin, ListenerType listenerType, QQuickItem* parent)
        : GenericButton(listenerType, parent)
    {
        setSkin(skin);
    }
};

/// The button of the boxes. It is the filled, obvious next step unless its icon says stop.
class ContinueButton : public tarvex::IconButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ContinueButton(QQuickItem* parent = nullptr)
        : IconButton("ContinueButtonSkin", ListenerType::None, parent)
    {}
};

/// The outlined button of the splash screen.
class HollowIconButton : public tarvex::IconButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HollowIconButton(QQuickItem* parent = nullptr)
        : IconButton("HollowIconButtonSkin", ListenerType::None, parent)
    {}
};

/// An outlined button in the theme's colours, which can be switched off.
class StandardIconButton : public tarvex::IconButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StandardIconButton(QQuickItem* parent = nullptr)
        : IconButton("StandardIconButtonSkin", ListenerType::MouseDown, parent)
    {}

    void setButtonEnabled(bool enabled)
    {
        setOpacity(enabled ? 1 : 0.5);
        disabled = !enabled;
    }
};

} // namespace tarvex
