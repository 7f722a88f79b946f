import QtQuick
import Tarvex.Display

// The icon and the text of an IconButton, centred together.
Item {
    id: caption

    property color color
    property alias size: text.size
    property alias bold: text.bold
    property alias themeNum: text.themeNum
    // The icon of each frame.
    property var icons: ({ 1: "check", 2: "close", 5: "cloud-download" })
    readonly property alias iconFrame: icon.frame

    anchors { fill: parent; leftMargin: 16; rightMargin: 20 }

    Clip {
        id: icon
        objectName: "mcIcon"
        x: Math.round((caption.width - 32 - text.contentWidth) / 2); anchors.verticalCenter: parent.verticalCenter
        width: 22; height: 22

        Icon { name: caption.icons[icon.frame]; size: 22; color: caption.color }
    }
    TextField {
        id: text
        objectName: "txtBtn"
        x: icon.x + 32; width: caption.width - 32; height: caption.height
        size: 18; shrink: true
        color: caption.color
    }
}
