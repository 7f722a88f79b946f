import QtQuick
import Tarvex.Controls
import Tarvex.Display

Item {
    width: 160; height: 44

    Clip {
        id: face
        objectName: "mcBtnBkg"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent; radius: height / 2
            color: Look.classic ? (face.frame === 2 ? "#f1e4cc" : Style.cream)
                                : Qt.tint("#cc0c0a0d", Qt.alpha(Style.accent, face.frame === 2 ? 0.6 : 0.14))
            border.color: Look.classic ? Style.gold : Qt.alpha(Style.accent, 0.8)
        }
    }
    ButtonCaption { icons: ({ 1: "magnify-plus" }); size: 15; bold: Look.classic; color: Style.heading }
}
