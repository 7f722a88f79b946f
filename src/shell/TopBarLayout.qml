import QtQuick
import Tarvex.Display

// What the two themes' bars share. A button's frame 2 is its look after a failed request.
Item {
    id: bar

    property color ink
    property int titleSize
    property bool bold
    property color buttonColor
    property color buttonBorder: "transparent"
    property int buttonInset: 0
    readonly property real sideWidth: Math.max(back.visible ? back.width : 0, right.visible ? right.width : 0)

    width: Look.width; height: Look.topBarHeight

    TextField {
        objectName: "txtBarTitle"
        anchors { fill: parent; leftMargin: bar.sideWidth + 16; rightMargin: bar.sideWidth + 16 }
        size: bar.titleSize; bold: bar.bold; shrink: true; letterSpacing: 0.3
        align: Text.AlignHCenter
        color: bar.ink
    }
    TopBarButton {
        id: back
        objectName: "btnBack"
        icon: frame === 1 ? "chevron-left" : "home"
        ink: bar.ink; bold: bar.bold; color: bar.buttonColor; borderColor: bar.buttonBorder; inset: bar.buttonInset
    }
    TopBarButton {
        id: right
        objectName: "btnRight"
        anchors.right: parent.right
        icon: frame === 1 ? "home" : "refresh"
        ink: bar.ink; bold: bar.bold; color: bar.buttonColor; borderColor: bar.buttonBorder; inset: bar.buttonInset
    }
}
