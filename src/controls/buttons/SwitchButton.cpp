/*
 * The frame of "mcSwitch" is the switch's only state, 2 for on.
 */
#include "controls/buttons/SwitchButton.h"

namespace tarvex {

SwitchButton::SwitchButton(QQuickItem* parent)
    : GenericButton(ListenerType::None, parent)
{
    setSkin("SwitchButtonSkin");
}

void SwitchButton::setSwitchedOn(bool on)
{
    part("mcSwitch")->setFrame(on ? 2 : 1);
    // Texts assigned after construction show from the next call on.
    if (const QString& label = on ? labelText_on : labelText_off; !label.isEmpty())
        textField("txtLabel").setText(label);
}

} // namespace tarvex
