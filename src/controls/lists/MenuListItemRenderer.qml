pragma ComponentBehavior: Bound
import QtQuick
import Tarvex.Controls
import Tarvex.Display

// A dish: its picture, and on a dark strip its name, prices and allergens.
TouchRow {
    id: tile

    required property int index
    required property var entry
    readonly property list<string> allergenIcons: entry.allergenIcons

    objectName: "dishTile"
    row: index
    width: 341; height: 248

    Thumbnail {
        id: picture
        objectName: "thumbnail"
        x: 18; y: 16; width: 305; height: 216
        fill: true
        address: tile.entry.image

        AtlasImage { anchors.fill: parent; visible: picture.empty; region: "menuListItemPlaceholder" }
    }
    Rectangle { x: 18; y: 167; width: 305; height: 65; color: "#99000000" }
    TextField {
        objectName: "txtName"
        x: 30; y: 171; width: 273 - price.width; height: 32
        size: Look.classic ? 19 : 18; bold: true; shrink: true
        wrapMode: Text.Wrap; maximumLineCount: 2; lineHeight: 0.85
        color: "white"
        rich: true; textFormat: Text.StyledText
        text: tile.entry.name
    }
    TextField {
        id: price
        objectName: "txtPrice"
        x: 311 - width; y: 171; height: 32
        size: Look.classic ? 19 : 18; bold: true; price: true; elide: Text.ElideNone
        color: "#ffdfbd"
        rich: true; textFormat: Text.StyledText
        text: tile.entry.price
    }
    TextField {
        objectName: "txtSecCurrencyPrice"
        x: 237; y: 205; width: 74; height: 20
        size: Look.classic ? 13 : 12; price: true; shrink: true; align: Text.AlignRight
        color: "#ffdfbd"
        rich: true; textFormat: Text.StyledText
        text: tile.entry.secprice
    }
    // The spots stay when the tile is used for another dish.
    Repeater {
        model: 9

        Image {
            required property int index

            objectName: "mcAllgIcon"
            x: 30 + 23 * index; y: 205; width: 20; height: 20
            sourceSize: Qt.size(20 * Look.pixelScale, 20 * Look.pixelScale) // qmllint disable
            visible: index < tile.allergenIcons.length
            source: tile.allergenIcons[index] ?? "" // qmllint disable
        }
    }
    Rectangle { anchors.fill: picture; visible: tile.down; color: "#33ffffff" }
}
