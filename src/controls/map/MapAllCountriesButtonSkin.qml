import QtQuick
import Tarvex.Display

Item {
    width: 220; height: 52

    // Its right corners lie beyond the edge of the screen.
    Rectangle { anchors { fill: parent; rightMargin: -Style.radius } radius: Style.radius; color: Style.accent }
    Icon { x: 16; anchors.verticalCenter: parent.verticalCenter; name: "earth"; color: Style.inkOnAccent }
    TextField {
        objectName: "txtBtn"
        anchors { fill: parent; leftMargin: 52; rightMargin: 20 }
        size: 18; bold: Look.classic; shrink: true
        color: Style.inkOnAccent
    }
}
