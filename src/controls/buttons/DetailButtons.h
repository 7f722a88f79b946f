#pragma once

#include "controls/buttons/GenericButton.h"

// The buttons of a drink's page.
namespace tarvex {

/// Enlarges the picture.
class DetailButton : public tarvex::GenericButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DetailButton(QQuickItem* parent = nullptr);
};

class OrderButton : public tarvex::GenericButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit OrderButton(QQuickItem* parent = nullptr);
};

class PurchaseOptionsButton : public tarvex::GenericButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PurchaseOptionsButton(QQuickItem* parent = nullptr);
};

class TabButton : public tarvex::GenericButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TabButton(QQuickItem* parent = nullptr);

    /// Marks this tab as the open one among its siblings.
    void highlight();

private:
    void setHighlighted(bool highlighted);
};

} // namespace tarvex
