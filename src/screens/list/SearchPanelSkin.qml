import QtQuick
import Tarvex.Controls
import Tarvex.Display
import Tarvex.Screens

Item {
    id: panel

    width: 356; height: Look.height - Look.topBarHeight

    Rectangle { anchors.fill: parent; color: Look.classic ? "#f6ecd9" : "#47000000" }
    Picture { objectName: "mcSideBackground"; anchors.fill: parent; fill: true }
    Rectangle { x: panel.width - 1; width: 1; height: panel.height; color: Look.classic ? Style.hairline : "#1fffffff" }

    TextField {
        objectName: "txtSearchTitle"
        x: 16; y: 18; width: 323; height: 40
        size: 28; bold: Look.classic; shrink: true
    }
    TextField {
        objectName: "txtFeatTitle"
        x: 16; y: Math.max(54, filters.y - 36); width: 323; height: 28
        visible: filters.visible
        shrink: true
    }
    Clip { id: filters; objectName: "mcFilters"; x: 16; opacity: enabled ? 1 : 0.6 }

    // Takes the presses beside an open drop-down, but for those on the letter bar.
    Clip { objectName: "sprTrans"; anchors.fill: parent; visible: false }

    TextField {
        objectName: "txtAlphabetTitle"
        x: 16; y: alphabet.y - 38; width: 272; height: 28
        visible: alphabet.visible
        shrink: true
    }
    Alphabet { id: alphabet; objectName: "mcAlphabet"; x: 20; y: panel.height - height - 32 }
    FilterDropDown { objectName: "mcListContainer"; x: 16; y: 80 }
}
