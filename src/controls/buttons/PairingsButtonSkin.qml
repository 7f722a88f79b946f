import QtQuick
import Tarvex.Display

// Its last 40 pixels lie beyond the edge of the screen.
Item {
    width: 288; height: 64

    Clip {
        id: background
        objectName: "mcBtnBkg"
        anchors.fill: parent

        Rectangle {
            id: face
            anchors.fill: parent; radius: Style.radius
            color: background.frame === 2 ? Qt.lighter(Style.accent, 1.25) : Style.accent
            border.color: Look.classic ? Style.gold : color

            Shadow { color: "#80000000" }
        }
    }
    Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; name: "wine-glass"; size: 32; color: Style.inkOnAccent }
    TextField {
        objectName: "txtBtn"
        x: 64; width: 168; height: parent.height
        size: 20; bold: Look.classic; shrink: true
        color: Style.inkOnAccent
    }
}
