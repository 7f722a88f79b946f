import QtQuick
import Tarvex.Display

Item {
    id: menu

    width: Math.min(backdrop.width, Look.width); height: Look.height - Look.topBarHeight

    Rectangle {
        id: backdrop
        objectName: "mcListBkg"
        width: 270; height: menu.height
        color: Look.classic ? "#f5ece5d4" : "#e60c0a0d"

        Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Style.hairline }
    }
    TextField {
        id: caption
        objectName: "txtMsg"
        y: 8; width: 264; height: 36
        leftPadding: 13; rightPadding: 13
        bold: true; shrink: true; letterSpacing: 0.8
        align: Text.AlignHCenter
        color: Look.classic ? Style.heading : Style.mutedInk
    }
    Rule { anchors.horizontalCenter: caption.horizontalCenter; y: 46; width: 32; color: Look.classic ? Style.gold : Style.mutedInk }
    Flickable {
        id: scroller
        objectName: "scroller"
        anchors { fill: parent; topMargin: 56 }
        contentWidth: backdrop.width; contentHeight: list.y + list.height
        flickableDirection: Flickable.AutoFlickIfNeeded
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive

        Clip { id: list; objectName: "mcList"; x: 16; y: 6 }
    }
    Rectangle {
        x: menu.width - 9; y: scroller.y + 6 + scroller.visibleArea.yPosition * (scroller.height - 12)
        width: 3; height: scroller.visibleArea.heightRatio * (scroller.height - 12); radius: 1.5
        visible: scroller.contentHeight > scroller.height
        color: Style.accent
    }
}
