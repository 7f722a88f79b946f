import QtQuick
import Tarvex.Display

// A disc in the clip's colour, with a speech bubble that holds a language code.
Clip {
    id: face

    readonly property color bubbleColor: color.hslLightness > 0.6 ? Style.night : Look.classic ? Style.cream : "white"

    objectName: "mcIcon"
    height: width
    // A translucent face fades as a whole, or the bubble's tail would show through it.
    layer.enabled: opacity < 1
    layer.smooth: true
    layer.textureSize: Qt.size(width * Look.pixelScale, height * Look.pixelScale) // qmllint disable type

    Rectangle {
        anchors.fill: parent; radius: width / 2
        color: face.color
        border { width: Look.classic ? 2 : 1.5; color: Look.classic ? Style.gold : "#80ffffff" }
    }
    Rectangle {
        x: face.width * 0.34; y: face.width * 0.58
        width: face.width * 0.15; height: width
        rotation: 45; antialiasing: true
        color: face.bubbleColor
    }
    Rectangle {
        x: face.width * 0.21; y: face.width * 0.29
        width: face.width * 0.58; height: face.width * 0.39; radius: face.width * 0.12
        color: face.bubbleColor

        TextField {
            objectName: "txtLangCode"
            anchors { fill: parent; leftMargin: 3; rightMargin: 3 }
            size: face.width * 0.23; bold: true; shrink: true; letterSpacing: 0.8
            align: Text.AlignHCenter
            color: face.color
        }
    }
}
