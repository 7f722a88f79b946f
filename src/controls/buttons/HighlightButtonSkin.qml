import QtQuick
import Tarvex.Display

Item {
    id: button

    width: 339; height: 54

    Rectangle {
        x: -radius; width: button.width + radius; height: button.height
        radius: Style.radius
        color: Style.accent
        border.color: Look.classic ? Style.gold : Style.accent
    }
    TextField {
        objectName: "txtBtn"
        anchors { fill: parent; leftMargin: 16; rightMargin: 56 }
        size: 19; bold: true; shrink: true
        color: Style.inkOnAccent
    }
    Icon {
        objectName: "mcArrow"
        x: button.width - 36; anchors.verticalCenter: parent.verticalCenter
        visible: false
        name: "arrow-right"; color: Style.inkOnAccent
    }
}
