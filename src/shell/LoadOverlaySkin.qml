import QtQuick
import Tarvex.Display

Item {
    width: Look.width; height: Look.height

    Clip {
        id: background
        objectName: "mcBkg"
        anchors.fill: parent

        Backdrop { anchors.fill: parent; visible: background.frame === 1 }
        Rectangle {
            anchors.fill: parent; visible: background.frame === 2
            color: "black"

            Picture { objectName: "mcBkgContainer"; anchors.fill: parent; fill: true }
        }
    }

    Clip {
        objectName: "mcLoadIcon"
        anchors.centerIn: parent; width: 112; height: 112

        Card { objectName: "mcIconBkg"; anchors.fill: parent }
        Spinner { objectName: "mcLoadSpinner"; anchors.centerIn: parent; width: 56; height: 56 }
    }

    Clip {
        id: error
        objectName: "mcErrorIcon"
        anchors.centerIn: parent; width: 176; height: 176

        Card { anchors.fill: parent; radius: width / 2 }
        Rectangle {
            anchors { fill: parent; margins: 10 }
            radius: width / 2
            color: "transparent"
            border { color: Look.classic ? Style.gold : Style.accent; width: 1.5 }
        }
        Icon {
            anchors.centerIn: parent
            name: error.frame === 1 ? "wifi-off" : "alert-circle-outline"
            size: 72; color: Style.heading
        }
    }
}
