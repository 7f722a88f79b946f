import QtQuick
import Tarvex.Display

Item {
    width: 48; height: 48

    Clip {
        id: icon
        objectName: "mcIcon"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent; radius: width / 2
            color: tooltip.visible ? "#47ffffff" : "#14ffffff"
            border.color: Look.classic ? Style.gold : "#66ffffff"
        }
        Icon {
            anchors.centerIn: parent
            name: icon.frame >= 1 && icon.frame <= 14 ? "allergen-" + icon.frame : "allergen-generic"
            size: 30; color: "white"
        }
    }

    // Well above the finger that holds the icon.
    Rectangle {
        id: tooltip
        objectName: "mcTooltip"
        y: -height - 16; width: name.width + 32; height: 40
        visible: false
        radius: Style.radius
        color: Style.cream

        Rectangle { x: 18; y: tooltip.height - 7; width: 12; height: 12; rotation: 45; color: tooltip.color }
        TextField {
            id: name
            objectName: "txtTooltip"
            x: 16; width: Math.max(16, Math.min(implicitWidth, 400)); height: tooltip.height
            size: Look.classic ? 16 : 14
            color: "#2b2226"
        }
    }
}
