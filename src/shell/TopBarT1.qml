import QtQuick
import Tarvex.Display

TopBarLayout {
    ink: Style.cream
    titleSize: 19; bold: true
    buttonColor: "#26000000"; buttonBorder: "#47fbf7ee"; buttonInset: 5

    Clip {
        id: background
        objectName: "mcTopBarBkg"
        anchors.fill: parent; z: -1
        color: Look.topBarColor

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Style.darkEnough(background.color, 0.30) }
                GradientStop { position: 1; color: Qt.darker(Style.darkEnough(background.color, 0.30), 1.45) }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1.5; color: Style.gold }
    }
}
