import QtQuick
import Tarvex.Controls
import Tarvex.Display
import Tarvex.Screens

Item {
    id: page

    // The facts show this many lines without scrolling.
    readonly property int factLines: (Look.narrow ? 9 : 10) + (Look.classic ? 1 : 0)

    TextField {
        id: name
        objectName: "txtName"
        y: 32; height: Math.min(contentHeight, 108)
        bold: true; letterSpacing: 0.3; wrapMode: Text.Wrap; elide: Text.ElideNone; verticalAlignment: Text.AlignTop
        clip: true
    }
    TextField { objectName: "txtVintage"; anchors { right: page.right; baseline: name.baseline } bold: true }
    Rule { id: rule; y: Math.round(name.y + name.height) + 12 }

    ScrollingText {
        id: facts
        objectName: "mcInfo"
        y: rule.y + 16; width: page.width; height: Math.min(field.height, page.factLines * field.lineHeight + 12)
    }
    HandHint { objectName: "mcHand"; anchors { right: facts.right; rightMargin: 24; verticalCenter: facts.verticalCenter } }

    Clip {
        id: tabs
        objectName: "mcTabs"
        y: Math.round(facts.y + facts.height) + 20; width: page.width; height: 44
        visible: false

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Style.hairline }
        Row {
            TabButton { objectName: "mcTab1"; width: tabs.width / 3; visible: false }
            TabButton { objectName: "mcTab2"; width: tabs.width / 3; visible: false }
            TabButton { objectName: "mcTab3"; width: tabs.width / 3; visible: false }
        }
    }
    TextField {
        id: title
        objectName: "txtDescTitle"
        y: tabs.y + tabs.height + 20; width: page.width
        bold: true; letterSpacing: 0.8
    }
    Item {
        anchors { top: title.bottom; topMargin: 4; bottom: prices.top; bottomMargin: 12 }
        width: page.width

        ScrollingText { objectName: "mcDesc1"; anchors.fill: parent; visible: false }
        ScrollingText { objectName: "mcDesc2"; anchors.fill: parent; visible: false }
        ScrollingText { objectName: "mcDesc3"; anchors.fill: parent; visible: false }
    }

    DetailPrices { id: prices; anchors.bottom: page.bottom; width: page.width }
}
