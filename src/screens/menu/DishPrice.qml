import QtQuick
import Tarvex.Display

// One price of a dish, above its second currency and its footnote. Without an amount it takes no room.
Item {
    id: price

    // The fields are "txt<name>", "txtSec<name>" and "txt<name>FootNote".
    property string name
    property alias size: amount.size
    property color color: "white"

    width: Math.max(amount.width, second.width, note.width); height: 104
    visible: amount.text !== "" || second.text !== ""

    TextField {
        id: amount
        objectName: "txt" + price.name
        anchors { right: parent.right; baseline: parent.top; baselineOffset: 48 }
        width: Math.min(implicitWidth, 280)
        price: true; bold: Look.classic
        color: price.color
    }
    TextField {
        id: second
        objectName: "txtSec" + price.name
        anchors.right: parent.right; y: 56; width: Math.min(implicitWidth, 200); height: text === "" ? 0 : 22
        price: true; size: 14
        color: "#ded9d6"
    }
    TextField {
        id: note
        objectName: "txt" + price.name + "FootNote"
        anchors { right: parent.right; top: second.bottom; topMargin: 2 }
        width: Math.min(implicitWidth, 160)
        size: Look.classic ? 11 : 10; letterSpacing: 0.4; align: Text.AlignRight; wrapMode: Text.Wrap; maximumLineCount: 2
        color: "#ded9d6"
    }
}
