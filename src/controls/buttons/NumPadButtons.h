#pragma once

#include "controls/buttons/GenericButton.h"

namespace tarvex {

/// A key with a caption. Its label, "digit", "ok" or "cancel", picks its look.
class NumPadKey : public tarvex::GenericButton {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    NumPadKey(const QString& kind, ListenerType listenerType, QQuickItem* parent)
        : GenericButton(listenerType, parent)
    {
        setSkin("NumPadKeySkin");
        part("mcBtnBkg")->setLabel(kind);
    }
};

/// A digit. It types when the finger is lifted, so a slip can be dragged off.
class NumPadButton : public tarvex::NumPadKey {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NumPadButton(QQuickItem* parent = nullptr)
        : NumPadKey("digit", ListenerType::Click, parent)
    {}
};

class NumPadOkButton : public tarvex::NumPadKey {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NumPadOkButton(QQuickItem* parent = nullptr)
        : NumPadKey("ok", ListenerType::MouseDown, parent)
    {}
};

class NumPadCancelButton : public tarvex::NumPadKey {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NumPadCancelButton(QQuickItem* parent = nullptr)
        : NumPadKey("cancel", ListenerType::MouseDown, parent)
    {}
};

} // namespace tarvex
