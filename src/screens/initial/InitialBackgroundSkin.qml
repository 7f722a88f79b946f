import QtQuick
import Tarvex.Display

Item {
    Backdrop { anchors.fill: parent; visible: picture.empty }
    Picture { id: picture; objectName: "mcBkg"; anchors.fill: parent; fill: true }
    // The modern theme writes straight on the picture, which may be a light one.
    Glow {
        anchors.fill: parent
        visible: !Look.classic
        color: "#80000000"; edgeColor: "#33000000"; reach: Qt.point(1.2, 0.6)
    }
}
