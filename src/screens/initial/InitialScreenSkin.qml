import QtQuick
import Tarvex.Display
import Tarvex.Screens

Item {
    InitialMessage {
        objectName: "txtSelectMsg"
        y: Look.height / 2 - 224; height: 96
        size: 30; letterSpacing: 0.4; margin: Qt.size(40, 16)
        color: Style.heading
    }
    InitialMessage {
        objectName: "txtBottomMsg"
        y: Look.height / 2 + 244; height: 56
        size: 18; margin: Qt.size(24, 10)
    }
}
