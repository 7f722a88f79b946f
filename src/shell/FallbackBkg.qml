import QtQuick
import Tarvex.Display

// Stands in for a category's picture.
Backdrop {
    width: Look.width; height: Look.height

    Glow {
        anchors.fill: parent
        color: Qt.alpha(Look.classic ? Style.gold : Style.accent, 0.22)
        centre: Qt.point(0.2, 0.7); reach: Qt.point(0.55, 0.9)
    }
}
