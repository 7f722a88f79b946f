import QtQuick
import Tarvex.Controls
import Tarvex.Display

// With the themes' spacing, either height sets the entries of a list 55 pixels apart.
Item {
    id: button

    width: 238; height: Look.classic ? 77 : 44

    Clip {
        id: face
        objectName: "mcBtnBkg"
        width: button.width; height: Look.classic ? 47 : 44

        Rectangle {
            anchors.fill: parent; radius: Style.radius
            color: face.frame === 2 ? Qt.tint(Style.surface, Qt.alpha(Style.accent, Look.classic ? 0.16 : 0.6))
                 : Look.classic ? Style.cream : "#e0211d26"
            border.color: face.frame === 2 ? Style.accent : Style.hairline

            Shadow { visible: Look.classic; blur: 6; color: "#30201008" }
        }
    }
    MapLight {
        id: light
        objectName: "mcLight"
        x: 12; anchors.verticalCenter: face.verticalCenter
        visible: false
        opacity: tagIcon.empty ? 1 : 0
    }
    Picture {
        id: tagIcon
        objectName: "mcTagIcon"
        anchors.centerIn: light
        transformOrigin: Item.Center; scale: 0.5
    }
    TextField {
        objectName: "txtBtn"
        x: light.visible ? light.x + light.width + (light.label === "dot" ? 8 : 12) : 16
        width: button.width - x - 12; height: face.height
        shrink: true; wrapMode: Text.WordWrap; maximumLineCount: 2
        color: Style.heading
    }
}
