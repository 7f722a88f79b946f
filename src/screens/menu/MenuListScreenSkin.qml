import QtQuick
import Tarvex.Display
import Tarvex.Controls

// The two bars. The tiles lie between them, on the layer below.
Item {
    id: page

    readonly property int margin: Look.narrow ? 18 : 36

    component Bar: Rectangle {
        property string holder
        property int edgeY
        id: bar
        width: Look.width; height: 100
        color: "#171517"

        Picture { objectName: bar.holder; anchors.fill: parent; fill: true }
        // Keeps the white texts legible on any picture.
        Rectangle { anchors.fill: parent; color: Look.classic ? "#a63d0d2b" : "#40000000" }
        Rectangle { y: bar.edgeY; width: parent.width; height: 1; color: Look.classic ? Style.gold : Style.hairline }
    }

    Bar { id: top; holder: "mcTopBkg"; y: Look.topBarHeight; edgeY: 99 }
    Bar { id: bottom; holder: "mcBottomBkg"; y: page.height - height }

    LangButton { id: language; objectName: "btnLang" }
    TextField {
        id: title
        objectName: "txtTypeTitle"
        x: language.visible ? 144 : page.margin; y: top.y + 8
        width: (filters.besideTitle ? filters.x - 16 : page.width - page.margin) - x; height: 84
        size: Look.classic ? 40 : 38; shrink: true; wrapMode: Text.Wrap; lineHeight: 0.9
        color: Look.classic ? Style.cream : "white"
    }
    // More buttons than leave room for the title take the bottom bar.
    Clip {
        id: filters
        objectName: "mcIconsContainer"

        readonly property real end: page.width - page.margin + 16
        readonly property bool besideTitle: end - width - title.x >= 256

        x: besideTitle ? end - width : (page.width - width * scale) / 2
        y: besideTitle ? top.y : bottom.y
        height: 100
        scale: Math.min(1, page.width / width)
    }

    Clip {
        objectName: "mcMsgSearch"
        anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: bottom.top }
        visible: false

        Icon { anchors { centerIn: parent; verticalCenterOffset: -48 } name: "silverware"; size: 64; color: "#59ffffff" }
        TextField {
            objectName: "txtMsg"
            anchors { centerIn: parent; verticalCenterOffset: 32 }
            width: 720; height: 72
            size: 24; align: Text.AlignHCenter; wrapMode: Text.Wrap
            color: "white"
        }
    }
    HandHint { objectName: "mcHand"; anchors { centerIn: parent; verticalCenterOffset: Look.topBarHeight / 2 } sideways: true }
}
