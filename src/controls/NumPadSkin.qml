import QtQuick
import Tarvex.Controls
import Tarvex.Display

Card {
    id: pad

    readonly property bool asksForPin: background.frame === 1

    width: 432; height: keys.y + keys.height + 40

    Clip {
        id: background
        objectName: "mcBkg"
        x: 40; y: 136; width: keys.width; height: 64

        Rectangle {
            anchors.fill: parent; radius: Style.radius
            color: Look.classic ? "#fffefb" : "#80000000"
            border.color: pad.asksForPin ? Style.hairline : Look.classic ? Style.gold : "#80ffffff"
        }
        Icon {
            x: 16; anchors.verticalCenter: parent.verticalCenter
            name: pad.asksForPin ? "lock-outline" : "pound"; size: 22; color: Style.mutedInk
        }
        TextField {
            objectName: "txtDisplay"
            anchors { fill: parent; leftMargin: 48; rightMargin: 48 }
            size: pad.asksForPin ? 64 : 34; bold: true; letterSpacing: pad.asksForPin ? 6 : 2; align: Text.AlignHCenter
            color: Style.heading
        }
    }
    TextField {
        objectName: "txtTitle"
        x: 40; y: 32; width: keys.width; height: 40
        size: 26; bold: Look.classic; shrink: true; align: Text.AlignHCenter
        color: Style.heading
    }
    TextField {
        objectName: "txtInfoTop"
        x: 40; y: 76; width: keys.width; height: 48
        size: 16; shrink: true; wrapMode: Text.Wrap; align: Text.AlignHCenter
        color: Style.mutedInk
    }
    TextField {
        objectName: "txtInfoBottom"
        x: 40; y: 208; width: keys.width; height: 56
        size: 16; shrink: true; wrapMode: Text.Wrap; align: Text.AlignHCenter
    }
    Grid {
        id: keys
        x: 40; y: 272; width: 352; height: 280
        columns: 3; spacing: 8

        Repeater {
            model: 9

            NumPadButton {
                required property int index

                objectName: "btnNum" + (index + 1)
            }
        }
        NumPadCancelButton { objectName: "btnDelCancel" }
        NumPadButton { objectName: "btnNum0" }
        NumPadOkButton { objectName: "btnContinue" }
    }
}
