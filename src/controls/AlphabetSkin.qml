pragma ComponentBehavior: Bound
import QtQuick
import Tarvex.Display

// The clear button lies above the strip's right end, beside the title that the owner puts there.
Item {
    id: bar

    property string letters
    property string initials
    readonly property real slot: width / Math.max(1, letters.length)

    width: 315; height: 48

    Clip {
        id: strip
        objectName: "mcTouch"
        anchors.fill: parent

        Pane { anchors { fill: parent; leftMargin: -4; rightMargin: -4 } marked: strip.frame === 2 }
        Repeater {
            model: bar.letters.length

            TextField {
                required property int index
                readonly property bool available: bar.initials.includes(text)

                x: index * bar.slot; width: bar.slot; height: bar.height
                text: bar.letters.charAt(index)
                unicode: false; size: Look.classic ? 13 : 12; bold: available
                align: Text.AlignHCenter; elide: Text.ElideNone
                color: available ? Style.heading : Qt.alpha(Style.ink, 0.34)
            }
        }
    }
    Clip {
        id: bubble
        objectName: "mcLetterFocus"
        // Out from under the finger while that is down.
        y: strip.frame === 1 ? -52 : 2; z: 1; width: 58; height: 44

        Rectangle {
            x: (bar.letters.indexOf(letter.text) + 0.5) * bar.slot - bubble.x - width / 2
            width: 44; height: 44; radius: 22
            color: bubble.frame === 1 ? Style.accent : Look.classic ? Style.paper : "#38343a"

            Shadow { radius: 22; blur: 8 }
            TextField {
                id: letter
                objectName: "txtLetter"
                anchors.fill: parent
                size: 22; bold: true; align: Text.AlignHCenter
                color: bubble.frame === 1 ? Style.inkOnAccent : Style.mutedInk
            }
        }
    }
    CloseCross { objectName: "mcBtnClear"; x: bar.width - width + 8; y: -height - 2 }
}
