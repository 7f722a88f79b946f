import QtQuick
import Tarvex.Display

// The face of a round button that shows only an icon.
Clip {
    id: face

    property alias icon: glyph.name
    property bool filled

    objectName: "mcBtnBkg"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent; radius: height / 2
        color: Qt.tint(face.filled ? Style.accent : "transparent",
                       Qt.alpha(face.filled ? "white" : Style.heading, face.frame === 2 ? 0.25 : 0))
        border.color: face.filled ? Style.accent : Qt.alpha(Style.heading, 0.45)
    }
    Icon { id: glyph; anchors.centerIn: parent; size: 26; color: face.filled ? Style.inkOnAccent : Style.heading }
}
