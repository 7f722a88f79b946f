import QtQuick
import Tarvex.Display

// What the dish tiles lie on.
Item {
    Rectangle {
        anchors { fill: parent; topMargin: Look.topBarHeight + 100; bottomMargin: 100 }
        color: "#262626"
    }
}
