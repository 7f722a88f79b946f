import QtQuick
import Tarvex.Display

Item {
    width: 480; height: 72

    TextField {
        objectName: "txtLabel"
        anchors { fill: parent; rightMargin: toggle.width + 24 }
        size: 24; bold: Look.classic; shrink: true
        color: Style.heading
    }
    Clip {
        id: toggle

        readonly property bool switchedOn: frame === 2

        objectName: "mcSwitch"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 80; height: 44

        Rectangle {
            anchors.fill: parent; radius: height / 2
            color: toggle.switchedOn ? Style.accent : Qt.alpha(Style.ink, 0.22)
        }
        Rectangle { x: toggle.switchedOn ? 40 : 4; y: 4; width: 36; height: 36; radius: 18; color: "white" }
    }
}
