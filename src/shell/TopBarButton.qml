import QtQuick
import Tarvex.Display

Clip {
    id: button

    property alias icon: icon.name
    property color ink
    property color borderColor
    property bool bold
    property int inset

    width: caption.x + caption.width + 16 + inset; height: Look.topBarHeight

    Rectangle {
        anchors { fill: parent; margins: button.inset }
        radius: button.inset > 0 ? 6 : 0
        color: button.down ? "#40ffffff" : button.color
        border.color: button.borderColor
    }
    Icon { id: icon; x: 12 + button.inset; anchors.verticalCenter: parent.verticalCenter; size: 20; color: button.ink }
    TextField {
        id: caption
        objectName: "txtBtn"
        x: icon.x + 28; width: Math.min(implicitWidth, 200); height: parent.height
        size: 15; bold: button.bold
        color: button.ink
    }
}
