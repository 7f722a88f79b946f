import QtQuick
import Tarvex.Display

// A centred line over the picture. In the classic theme it lies on a slip of paper.
TextField {
    id: message

    property size margin

    x: 64; width: Look.width - 128
    align: Text.AlignHCenter; wrapMode: Text.WordWrap; shrink: true

    Card {
        anchors.centerIn: parent; z: -1
        width: message.contentWidth + 2 * message.margin.width
        height: message.contentHeight + 2 * message.margin.height
        visible: Look.classic && message.text !== ""
    }
}
