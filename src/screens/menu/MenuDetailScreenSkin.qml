import QtQuick
import Tarvex.Controls
import Tarvex.Display

// Frame 1 is the picture of a dish above a dark strip; frame 2 a menu's text on a pane over its background.
Rectangle {
    width: Look.width; height: Look.height
    color: Style.night

    Clip {
        id: page

        readonly property bool isMenu: frame === 2
        readonly property color shade: Look.classic ? "#ed2a121f" : "#e80c0a0d"
        readonly property color priceColor: "#ffdfbd"
        readonly property int margin: 40

        objectName: "mcInterface"
        anchors.fill: parent

        Picture {
            objectName: "mcHolder"
            y: Look.topBarHeight; width: page.width; height: page.isMenu ? page.height - y : page.height
            fill: true
        }

        Rectangle {
            id: pane
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 66; bottom: strip.top; bottomMargin: 24 }
            width: Look.narrow ? 480 : 640
            visible: page.isMenu
            radius: Style.radius
            color: Qt.alpha(page.shade, 0.72)
            border.color: Look.classic ? Qt.alpha(Style.gold, 0.6) : "#2effffff"

            Rule { anchors.horizontalCenter: parent.horizontalCenter; y: 68 }
        }
        Rectangle {
            id: strip
            anchors.bottom: parent.bottom; width: page.width; height: page.isMenu ? 128 : 208
            color: page.shade

            Rectangle { width: parent.width; height: 1; color: Look.classic ? Style.gold : "#2effffff" }
        }

        TextField {
            id: name
            objectName: "txtName"
            x: page.isMenu ? pane.x + 32 : page.margin; y: (page.isMenu ? pane.y : strip.y) + 20
            width: page.isMenu ? pane.width - 64 : prices.x - x - 24; height: 40
            size: Look.classic ? 27 : 25; bold: true; shrink: true
            align: page.isMenu ? Text.AlignHCenter : Text.AlignLeft
            color: "white"
        }
        ScrollingText {
            objectName: "mcInfo"
            x: page.isMenu ? name.x + 8 : name.x; y: name.y + (page.isMenu ? 64 : 44)
            width: name.width; height: page.isMenu ? pane.height - 100 : 72
            field { size: Look.classic ? 16 : 15; color: "#ede9e6"; align: page.isMenu ? Text.AlignHCenter : Text.AlignLeft }
        }

        Row {
            id: prices
            anchors { right: parent.right; rightMargin: page.margin }
            y: strip.y + (page.isMenu ? 12 : 16)
            spacing: Look.narrow ? 24 : 40

            DishPrice { name: "ExtraPrice"; size: (page.isMenu ? 34 : 19) + (!Look.classic ? 0 : page.isMenu ? 2 : 1) }
            DishPrice { name: "HalfRationPrice"; size: Look.classic ? 36 : 34 }
            DishPrice { name: "Price"; size: Look.classic ? 48 : 44; color: page.priceColor }
        }

        Clip { objectName: "mcIconsContainer"; x: page.margin; y: page.height - (page.isMenu ? 88 : 64) }
    }
}
