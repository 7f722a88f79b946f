#pragma once

#include "controls/buttons/GenericButton.h"

namespace tarvex {

/// A labelled switch. It has toggled by the time that its action runs.
class SwitchButton : public tarvex::GenericButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SwitchButton(QQuickItem* parent = nullptr);

    /// An empty one leaves the label as it is.
    QString labelText_on;
    QString labelText_off;

    bool switchedOn() const { return part("mcSwitch")->frame() == 2; }
    void setSwitchedOn(bool on);

private:
    void customAction() override { setSwitchedOn(!switchedOn()); }
};

} // namespace tarvex
