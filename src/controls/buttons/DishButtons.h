#pragma once

#include "controls/buttons/GenericButton.h"

namespace tarvex {

/// An allergen's icon, which shows its name for as long as it is pressed.
class MenuAllergenButton : public GenericButton {
    Q_OBJECT

public:
    MenuAllergenButton(int allergenId, const QString& name, QQuickItem* parent)
        : GenericButton(ListenerType::None, parent)
    {
        setObjectName("allergen");
        setSkin("MenuAllergenButtonSkin");
        part("mcIcon")->setFrame(allergenId);
        textField("txtTooltip").setText(name);
        connect(this, &Clip::downChanged, this, [this] { part<QQuickItem>("mcTooltip")->setVisible(isDown()); });
    }
};

/// The tab at the edge of a dish page that opens its wines.
class PairingsButton : public tarvex::GenericButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PairingsButton(QQuickItem* parent = nullptr)
        : GenericButton(ListenerType::MouseDown, parent)
    {
        setSkin("PairingsButtonSkin");
    }
};

} // namespace tarvex
