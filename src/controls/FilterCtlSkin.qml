import QtQuick
import Tarvex.Display

Item {
    id: control

    readonly property bool active: check.label === "filter_enabled"

    width: 323; height: 64

    Pane { anchors.fill: parent; marked: control.active; pressed: button.down || check.down }
    Clip {
        id: check
        objectName: "mcChkFilter"
        width: 56; height: control.height

        Rectangle {
            anchors.centerIn: parent
            width: 24; height: 24; radius: Look.classic ? 5 : 2
            color: control.active ? Style.accent : "transparent"
            border.color: control.active ? Style.accent : Look.classic ? Style.gold : "#73ffffff"

            Icon { anchors.centerIn: parent; visible: control.active; name: "check"; size: 18; color: Style.inkOnAccent }
        }
    }
    Clip {
        id: button
        objectName: "mcBtnFilter"
        x: check.width; width: control.width - x; height: control.height

        TextField {
            id: name
            objectName: "txtFieldName"
            y: (button.height - height) / 2 - (control.active ? 12 : 0); width: button.width - 44; height: 28
            size: control.active ? 13 : 18; shrink: true
            color: control.active ? Style.mutedInk : Style.ink
        }
        Icon {
            x: button.width - 36; anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down"; color: Look.classic ? Style.gold : Style.mutedInk
        }
    }
    TextField {
        objectName: "txtSelected"
        x: button.x; y: name.y + 21; width: name.width; height: 28
        size: 18; bold: Look.classic; shrink: true
        color: Style.heading
    }
}
