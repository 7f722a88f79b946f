import QtQuick
import Tarvex.Controls
import Tarvex.Display

Card {
    id: card

    property real rowsHeight

    width: 323; height: canvas.y + canvas.height + 8
    color: Look.classic ? "#fffdf8" : "#1c181e"

    TextField {
        objectName: "txtListTitle"
        x: 17; width: card.width - 72; height: 56
        size: 20; bold: true; shrink: true
        color: Style.heading
    }
    CloseCross { objectName: "mcCloseArea"; x: card.width - width; width: 56; height: 56 }
    Rule { x: 1; y: 56; width: card.width - 2; height: 1 }
    // The ninth row is cut, to show that there are more.
    Clip {
        id: canvas
        objectName: "mcCanvas"
        x: 1; y: 57; width: card.width - 2; height: Math.min(card.rowsHeight, 450)
        clip: true
    }
    HandHint { objectName: "mcHand"; x: card.width - width - 24; y: canvas.y + (canvas.height - height) / 2 }
}
