import QtQuick
import Tarvex.Display

Item {
    width: 100; height: 100

    Rectangle {
        anchors { fill: icon; margins: -4 }
        radius: width / 2
        visible: tick.ticked
        color: "transparent"
        border { color: "white"; width: 2 }
    }
    Picture { id: icon; objectName: "mcIcon"; x: 25; y: 14; width: 50; height: 50 }
    Clip {
        id: tick
        objectName: "mcChkFilter"

        readonly property bool ticked: frame === 2

        x: 62; y: 7; width: 20; height: 20

        Rectangle {
            anchors.fill: parent
            radius: 10
            visible: tick.ticked

            Icon { anchors.centerIn: parent; name: "check"; size: 16; color: Style.night }
        }
    }
    TextField {
        objectName: "txtFeatureName"
        x: 3; y: 69; width: 94; height: 26
        size: Look.classic ? 13 : 12; bold: tick.ticked; shrink: true
        align: Text.AlignHCenter; wrapMode: Text.Wrap; lineHeight: 0.85
        color: "white"
    }
}
