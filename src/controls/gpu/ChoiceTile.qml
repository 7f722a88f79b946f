import QtQuick
import Tarvex.Display

// The ground of a round face and its caption: a card in the classic theme, nothing in the modern one.
Item {
    id: tile

    property string captionName
    property int faceSize
    readonly property int faceY: 16

    height: faceY + faceSize + 64

    Card { anchors { fill: parent; leftMargin: 4; rightMargin: 4 } visible: Look.classic }
    TextField {
        objectName: tile.captionName
        anchors { fill: parent; topMargin: tile.faceY + tile.faceSize + 6; margins: 8; leftMargin: 10; rightMargin: 10 }
        size: 18; bold: Look.classic; shrink: true; letterSpacing: 0.4
        align: Text.AlignHCenter; wrapMode: Text.WordWrap
        color: Style.heading
    }
}
