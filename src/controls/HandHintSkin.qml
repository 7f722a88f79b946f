import QtQuick
import Tarvex.Display

Rectangle {
    id: hint

    property bool sideways
    // Those made so far. The fraction is the way of the current one.
    property real swipes
    readonly property real phase: (swipes % 1) * Math.PI

    width: 96; height: 96; radius: width / 2
    color: Qt.alpha(Look.classic ? Style.burgundy : Style.night, 0.84)
    border.color: Look.classic ? Style.gold : "#66ffffff"

    Item {
        anchors.fill: parent
        rotation: hint.sideways ? 0 : -90

        Icon {
            x: (hint.width - width) / 2 + (hint.sideways ? 12 : -12) * Math.cos(hint.phase)
            y: (hint.height - height) / 2
            name: "hand-swipe"; size: 48; mirror: !hint.sideways
            color: "white"
            opacity: Math.min(1, 0.25 + 2 * Math.sin(hint.phase))
        }
    }
}
