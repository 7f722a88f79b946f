import QtQuick
import Tarvex.Display

// The card of a pop-up, with its heading.
Card {
    id: box

    readonly property real contentTop: Math.round(rule.y) + 24

    width: 576

    TextField {
        id: title
        objectName: "txtTitle"
        x: 48; y: 36; width: box.width - 96
        size: 26; bold: Look.classic; align: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 2
        color: Style.heading
    }
    Rule { id: rule; anchors.horizontalCenter: parent.horizontalCenter; y: title.y + title.height + 16 }
}
