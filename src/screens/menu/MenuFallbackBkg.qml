import QtQuick
import Tarvex.Display

// Stands in for the picture of a dish: a laid place in a pool of light. It is dark in both themes, as white text lies
// on the food pictures.
Glow {
    id: table

    readonly property color line: Qt.alpha(Look.classic ? Style.gold : "white", Look.classic ? 0.5 : 0.2)

    width: Look.width; height: Look.height
    color: Look.classic ? "#4d1838" : "#2c222b"
    edgeColor: Look.classic ? "#1f0a17" : "#070608"

    Rectangle {
        anchors.centerIn: parent
        width: 360; height: 360; radius: 180
        color: "#0affffff"
        border { color: table.line; width: 2 }

        Rectangle {
            anchors { fill: parent; margins: 52 }
            radius: width / 2
            color: "#14000000"
            border.color: table.line
        }
        Icon { anchors.centerIn: parent; name: "silverware"; size: 112; color: table.line }
    }
}
