import QtQuick
import Tarvex.Display

Clip {
    id: cross

    width: 44; height: 44

    Rectangle {
        anchors.centerIn: parent
        width: 32; height: 32; radius: 16
        color: Qt.alpha(Style.heading, cross.down ? 0.3 : 0.1)
    }
    Icon { anchors.centerIn: parent; name: "close"; size: 18; color: Style.heading }
}
