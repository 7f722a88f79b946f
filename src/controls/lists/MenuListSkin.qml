import QtQuick
import Tarvex.Controls
import Tarvex.Display

Item {
    id: list

    readonly property int rowGap: Look.narrow ? 0 : 12
    readonly property int sidePadding: Look.narrow ? 0 : 18

    width: Look.width; height: Look.height - Look.topBarHeight - 200

    GridView {
        id: tiles

        objectName: "view"
        anchors { fill: parent; topMargin: Look.narrow ? 15 : 25 }
        leftMargin: list.sidePadding; rightMargin: list.sidePadding
        flow: GridView.FlowTopToBottom
        cellWidth: 341; cellHeight: 248 + list.rowGap
        flickableDirection: Flickable.HorizontalFlick
        reuseItems: true
        currentIndex: -1
        pixelAligned: true
        maximumFlickVelocity: 5000
        delegate: MenuListItemRenderer {}
    }
    ListThumb { view: tiles; horizontal: true }
}
