import QtQuick
import Tarvex.Display

// The mark before an entry. Its label is "dot", "selection", "tag", a category ("ct2") or a type of wine ("ct1_6");
// any other gives the generic light.
Clip {
    id: light

    readonly property var wines: ({
        ct1_1: "#efe2a8", ct1_2: "#9a5424", ct1_3: "#f0989c", ct1_4: "#dea32c",
        ct1_5: "#e3d66f", ct1_6: "#a01838", ct1_69: "#8fae5d", ct1_70: "#e8812f"
    })
    readonly property var icons: ({
        ct2: "liquor-glass", ct3: "beer-bottle", ct4: "water-bottle", ct5: "cocktail", ct6: "coffee",
        selection: "star", tag: "tag"
    })
    readonly property string iconName: icons[label] ?? ""

    width: label === "dot" ? 12 : 28; height: 28

    Rectangle {
        anchors.centerIn: parent
        visible: light.label === "dot"
        width: 10; height: 10; radius: 5
        color: light.color
    }
    Rectangle {
        anchors.centerIn: parent
        visible: light.label !== "dot" && light.iconName === ""
        width: 26; height: 26; radius: 13
        color: "transparent"
        border.color: Qt.alpha(Style.ink, 0.3)

        Rectangle { anchors { fill: parent; margins: 4 } radius: 9; color: light.wines[light.label] ?? Style.mutedInk }
    }
    Icon {
        anchors.centerIn: parent
        visible: light.iconName !== ""
        name: light.iconName || "tag"; size: 26
        color: light.label !== "selection" ? Style.heading : Look.classic ? Style.gold : "#dec554"
    }
}
