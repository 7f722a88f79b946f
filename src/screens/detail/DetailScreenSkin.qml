import QtQuick
import Tarvex.Controls
import Tarvex.Display
import Tarvex.Screens

Item {
    id: screen

    readonly property int margin: Look.narrow ? 32 : 40

    width: Look.width; height: Look.height

    Picture { objectName: "mcBkg"; anchors.fill: parent }

    Clip {
        id: leftPane
        objectName: "mcLeftBkg"
        y: Look.topBarHeight; width: rightPane.x; height: screen.height - y
        color: "black"; opacity: Look.classic ? 0 : 0.45

        Rectangle { anchors.fill: parent; color: leftPane.color }
    }
    Clip {
        id: rightPane
        objectName: "mcRightBkg"
        x: screen.width - width; y: leftPane.y; width: Look.narrow ? 608 : 768; height: leftPane.height
        color: Look.classic ? Style.cream : "black"; opacity: Look.classic ? 0.95 : 0.72

        Rectangle { anchors.fill: parent; color: rightPane.color }
    }
    Rectangle { x: rightPane.x; y: rightPane.y; width: 1; height: rightPane.height; color: Look.classic ? Style.gold : "#1fffffff" }

    // Frame 1 stands a bottle in the light, frame 2 a square picture.
    Clip {
        id: stand
        objectName: "mcImgFrame"
        anchors.fill: leftPane
        visible: false

        Glow {
            anchors.fill: parent
            color: Look.classic ? "#b3fff8e8" : "#45ffe2c4"
            edgeColor: Qt.alpha(color, 0)
            centre: Qt.point(0.5, 0.48); reach: Qt.point(0.5, stand.frame === 1 ? 0.5 : 0.36)
        }
        Picture {
            id: holder
            objectName: "mcHolder"
            anchors.horizontalCenter: parent.horizontalCenter; y: Math.round((stand.height - height) / 2) - 28
            width: stand.width - 48; height: stand.frame === 1 ? stand.height - 118 : width
        }
        DetailButton { objectName: "mcDetailBtn"; anchors.horizontalCenter: parent.horizontalCenter; y: holder.y + holder.height + 12 }
    }

    DetailPage { objectName: "mcDetails"; anchors { fill: rightPane; leftMargin: screen.margin; rightMargin: screen.margin } }
}
