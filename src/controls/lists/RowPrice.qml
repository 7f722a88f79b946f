import QtQuick
import Tarvex.Display

// One of the three prices in a row of the drinks list.
Item {
    id: cell

    required property var column
    required property var format

    y: 170
    width: Look.narrow ? 156 : 232; height: 44

    AtlasImage { y: 3; width: 32; height: 32; region: cell.column.icon }
    TextField {
        objectName: "txtPrice"
        x: 38
        width: cell.width - x; height: 30
        price: true
        bold: true
        shrink: true
        size: cell.format.priceSize
        color: cell.format.labelColor
        text: cell.column.price
    }
    TextField {
        objectName: "txtSecCurrencyPrice"
        x: 39; y: 28
        width: cell.width - x; height: 16
        price: true
        size: cell.format.secondPriceSize
        color: cell.format.labelColor
        text: cell.column.secprice
    }
}
