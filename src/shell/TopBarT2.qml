import QtQuick
import Tarvex.Display

TopBarLayout {
    ink: "white"
    titleSize: 18
    buttonColor: "transparent"

    Clip {
        id: background
        objectName: "mcTopBarBkg"
        anchors.fill: parent; z: -1
        color: Look.topBarColor

        Rectangle { anchors.fill: parent; color: Qt.tint(Style.night, Qt.alpha(background.color, 0.2)) }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: background.color }
    }
}
