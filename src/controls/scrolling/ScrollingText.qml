import QtQuick
import Tarvex.Controls
import Tarvex.Display

// A wrapped text that scrolls when it is longer than its box. Screens only fill "txtScrollingText".
ScrollArea {
    id: area

    readonly property alias field: text

    item: text

    TextField {
        id: text
        objectName: "txtScrollingText"
        width: area.width - 16; height: contentHeight + 5
        letterSpacing: 0.8; lineHeightMode: Text.FixedHeight; lineHeight: size + 9
        wrapMode: Text.Wrap; elide: Text.ElideNone; verticalAlignment: Text.AlignTop
    }
}
