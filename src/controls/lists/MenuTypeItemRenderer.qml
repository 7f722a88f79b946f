import QtQuick
import Tarvex.Controls
import Tarvex.Display

// A menu type: its picture, and on a dark strip its name and the number of its dishes.
TouchRow {
    id: tile

    required property int index
    required property var entry

    objectName: "menuTypeTile"
    row: index
    width: 282; height: 200

    Picture { objectName: "thumbnail"; anchors.fill: parent; image: tile.entry.thumbnail } // qmllint disable
    Rectangle { y: 171; width: 282; height: 29; color: "#99000000" }
    TextField {
        x: 8; y: 171; width: 228; height: 29
        size: Look.classic ? 20 : 18; shrink: true
        color: "white"
        text: tile.entry.text
    }
    Rectangle {
        x: 244; y: 176; width: 30; height: 20; radius: 9
        color: "#999999"

        TextField {
            objectName: "txtArticles"
            anchors.fill: parent
            size: Look.classic ? 13 : 12; bold: true; shrink: true; align: Text.AlignHCenter
            color: "#333333"
            text: tile.entry.articles
        }
    }
    Rectangle { anchors.fill: parent; visible: tile.down; color: "#33ffffff" }
}
