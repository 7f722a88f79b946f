import QtQuick
import Tarvex.Display

// A price over its foot note and its second currency.
Item {
    id: line

    // What follows "txt" in the names of its parts.
    property string name

    width: Look.narrow ? 160 : 200; height: 72

    TextField { objectName: "txt" + line.name; width: line.width; height: 40; bold: true; price: true; shrink: true }
    TextField {
        objectName: "txt" + line.name + "FootNote"
        y: 40; width: line.width; height: 16
        letterSpacing: 0.4
    }
    TextField {
        objectName: "txtSecCurrency" + line.name
        y: 56; width: line.width; height: 16
        price: true; letterSpacing: 0.4
    }
}
