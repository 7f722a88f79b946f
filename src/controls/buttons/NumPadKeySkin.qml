import QtQuick
import Tarvex.Display

Item {
    id: key

    readonly property bool isDigit: face.label === "digit"
    readonly property bool leadsOn: face.label === "ok"

    width: 112; height: 64

    Clip {
        id: face
        objectName: "mcBtnBkg"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent; radius: Style.radius
            color: key.leadsOn ? Style.accent : !key.isDigit ? "transparent" : Look.classic ? "#f1eadb" : "#14ffffff"
            border.color: key.leadsOn ? Style.accent : key.isDigit && !Look.classic ? "transparent" : Style.hairline
        }
        Rectangle {
            anchors.fill: parent; radius: Style.radius
            visible: face.frame === 2
            color: Qt.alpha(key.leadsOn ? "white" : Style.heading, 0.22)
        }
    }
    TextField {
        objectName: "txtBtn"
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        size: key.isDigit ? 28 : 17; bold: key.leadsOn; shrink: true; align: Text.AlignHCenter
        color: key.leadsOn ? Style.inkOnAccent : key.isDigit ? Style.ink : Style.heading
    }
}
