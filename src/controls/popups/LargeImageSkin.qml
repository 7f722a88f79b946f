import QtQuick
import Tarvex.Controls
import Tarvex.Display

Card {
    width: height + 96; height: Look.height - 136

    Glow {
        anchors { fill: parent; margins: 1 }
        color: Look.classic ? "white" : "#30ffe6d0"
        edgeColor: Qt.alpha(color, 0)
        reach: Qt.point(0.5, 0.5)
    }
    Picture { objectName: "mcHolder"; anchors { fill: parent; margins: 16 } }
    CloseCross { objectName: "mcClose"; anchors { right: parent.right; top: parent.top; margins: 8 } }
}
