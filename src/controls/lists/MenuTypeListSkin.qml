import QtQuick
import Tarvex.Controls
import Tarvex.Display

Item {
    width: 282; height: Look.height - Look.topBarHeight

    ListView {
        id: tiles

        objectName: "view"
        anchors.fill: parent
        spacing: 8
        clip: true
        reuseItems: true
        currentIndex: -1
        pixelAligned: true
        delegate: MenuTypeItemRenderer {}
    }
    ListThumb { view: tiles }
}
