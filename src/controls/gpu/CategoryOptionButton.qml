import QtQuick
import Tarvex.Display

Item {
    width: 480; height: 128

    Clip {
        id: face
        objectName: "mcIcon"
        y: 8; width: 112; height: 112
        opacity: Look.classic ? 1 : 0.8

        Rectangle {
            anchors.fill: parent; radius: width / 2
            color: Style.accent
            border { width: Look.classic ? 2 : 1.5; color: Look.classic ? Style.gold : "#80ffffff" }
        }
        Icon {
            anchors.centerIn: parent
            name: face.frame === 1 ? "wine-bottle" : "wine-glass"
            size: 64; color: Style.inkOnAccent
        }
    }
    TextField {
        objectName: "txtIconText"
        anchors { fill: parent; leftMargin: 144 }
        size: 26; shrink: true; wrapMode: Text.WordWrap
    }
}
