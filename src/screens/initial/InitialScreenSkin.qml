import QtQuick
import Tarvex.Display
import Tarvex.Screens

Item {
    // Above the buttons or, when it is alone on the screen, in their place.
    Clip {
        objectName: "mcPrompt"
        y: Look.height / 2 - (label === "alone" ? 48 : 224)

        InitialMessage {
            objectName: "txtSelectMsg"
            height: 96
            size: 30; letterSpacing: 0.4; margin: Qt.size(40, 16)
            color: Style.heading
        }
    }
    InitialMessage {
        objectName: "txtBottomMsg"
        y: Look.height / 2 + 244; height: 56
        size: 18; margin: Qt.size(24, 10)
    }
}
