import QtQuick
import Tarvex.Display

Item {
    id: row

    readonly property var icons: ({
        Shop: "shop", Glass: "wine-glass", Bottle: "wine-bottle", Shot: "liquor-shot", Premium: "liquor-premium",
        Choice1: "corkscrew", Choice2: "bottle-opened", Choice3: "bottle-empty", Choice4: "autorenew"
    })
    // Of the face. The rest is the gap to the next row.
    readonly property int faceHeight: 80

    width: 496; height: faceHeight + 8

    Rectangle {
        width: row.width; height: row.faceHeight; radius: Style.radius
        color: Look.classic ? "#f4eee0" : "#0fffffff"
        border.color: Look.classic ? Style.hairline : "#1affffff"
    }
    Clip {
        id: icon
        objectName: "mcIcon"
        x: 20; y: 22; width: 36; height: 36
        label: "Bottle"

        Icon { name: row.icons[icon.label]; size: 36; color: Look.classic ? Style.burgundy : Style.ink }
    }
    TextField {
        id: name
        objectName: "txtOpt"
        x: 72; y: description.text ? 10 : 26; width: price.x - x - 12; height: 28
        size: 19; bold: true; shrink: true
    }
    TextField {
        id: description
        objectName: "txtDesc"
        x: name.x; y: 38; width: name.width; height: 32
        size: 14; shrink: true; wrapMode: Text.Wrap
        color: Style.mutedInk
    }
    TextField {
        id: price
        objectName: "txtPrice"
        x: row.width - width - 20; y: secondCurrency.text ? 14 : 24; width: text ? 128 : 0; height: 32
        size: 23; bold: true; price: true; shrink: true; align: Text.AlignRight
        color: Style.heading
    }
    TextField {
        id: secondCurrency
        objectName: "txtSecCurrencyPrice"
        x: price.x; y: 46; width: price.width; height: 20
        size: 13; price: true; align: Text.AlignRight
        color: Style.mutedInk
    }
}
