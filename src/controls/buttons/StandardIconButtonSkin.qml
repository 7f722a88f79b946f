import QtQuick
import Tarvex.Display

Item {
    width: 248; height: 56

    Clip {
        id: background
        objectName: "mcBtnBkg"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent; radius: Style.radius
            color: Qt.alpha(Style.heading, background.frame === 2 ? 0.22 : 0.05)
            border.color: Qt.alpha(Style.heading, 0.45)
        }
    }
    ButtonCaption { icons: ({ 1: "check", 2: "delete", 5: "cloud-download" }); bold: Look.classic; color: Style.heading }
}
