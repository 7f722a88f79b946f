import QtQuick
import Tarvex.Display

Item {
    width: 176; height: 44

    Clip {
        id: face
        objectName: "mcBtnBkg"
        anchors.fill: parent
        opacity: 0

        Rectangle { anchors.fill: parent; color: Qt.alpha(Style.heading, face.frame === 2 ? 0.22 : Look.classic ? 0.12 : 0.07) }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Look.classic ? 3 : 2; color: Style.accent }
    }
    TextField {
        objectName: "txtBtn"
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        bold: true; shrink: true; letterSpacing: 0.4; align: Text.AlignHCenter
        color: Style.heading
    }
}
