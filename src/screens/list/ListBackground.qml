import QtQuick
import Tarvex.Display

// What lies below the lists and the search panel.
Item {
    width: Look.width; height: Look.height

    Clip {
        id: plain
        objectName: "qListBkg"
        anchors.fill: parent
        visible: picture.empty

        Rectangle { anchors.fill: parent; color: plain.color }
    }
    Picture { id: picture; objectName: "siBkgContainer"; anchors.fill: parent; fill: true }
}
