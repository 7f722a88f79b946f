import QtQuick
import Tarvex.Display

// The thumb of a touch list, which floats over the far edge of its view. It is easier to grip than it looks.
Clip {
    id: thumb

    required property Flickable view
    property bool horizontal: false

    readonly property real track: horizontal ? view.width : view.height
    readonly property real share: horizontal ? view.visibleArea.widthRatio : view.visibleArea.heightRatio
    readonly property real start: horizontal ? view.visibleArea.xPosition : view.visibleArea.yPosition
    readonly property real length: Math.max(48, track * share)
    readonly property real offset: (track - length) * (share < 1 ? Math.max(0, Math.min(1, start / (1 - share))) : 0)

    objectName: "scrollThumb"
    x: view.x + (horizontal ? offset : view.width - width)
    y: view.y + (horizontal ? view.height - height : offset)
    width: horizontal ? length : 24
    height: horizontal ? 24 : length
    visible: share > 0 && share < 1
    touchable: true

    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom }
        width: thumb.horizontal ? thumb.width : 9
        height: thumb.horizontal ? 9 : thumb.height
        color: thumb.down ? Qt.lighter(thumb.color, 1.25) : thumb.color
    }
}
