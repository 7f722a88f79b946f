/*
 * Keeps the filter's state in the skin: the frame of "mcChkFilter" is written by
 * setFilterEnabled() and read back by filterEnabled(), with no field beside it. A press does not
 * change it by itself.
 */
#pragma once

#include "controls/buttons/GenericButton.h"
#include "display/Picture.h"

namespace tarvex {

/// Keeps the dishes that have one feature. Its owner ticks and clears it.
class MenuFeatureButton : public GenericButton {
    Q_OBJECT

public:
    MenuFeatureButton(int id, QQuickItem* parent)
        : GenericButton(ListenerType::None, parent)
        , featureId(id)
    {
        setSkin("MenuFeatureButtonSkin");
        // Needs the skin in place, since it sets the frame of one of its parts.
        setFilterEnabled(false);
    }

    const int featureId;

    Picture* iconContainer() const { return part<Picture>("mcIcon"); }
    TextField buttonTextField() const override { return textField("txtFeatureName"); }

    bool filterEnabled() const { return part("mcChkFilter")->frame() == 2; }
    void setFilterEnabled(bool enabled)
    {
        setOpacity(enabled ? 1 : 0.7);
        part("mcChkFilter")->setFrame(enabled ? 2 : 1);
    }
};

} // namespace tarvex
