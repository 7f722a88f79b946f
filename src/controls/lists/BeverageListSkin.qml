import QtQuick
import Tarvex.Display

Item {
    id: skin

    // The text sizes and colours. A plain value, because rows that the view has let go may outlive this skin.
    property var format

    width: Look.width - 364; height: Look.height - Look.topBarHeight

    ListView {
        id: rows

        objectName: "view"
        anchors { fill: parent; leftMargin: 14 }
        topMargin: 14
        clip: true
        reuseItems: true
        currentIndex: -1
        pixelAligned: true
        maximumFlickVelocity: 5000
        delegate: CustomListItemRenderer { format: skin.format } // qmllint disable unqualified
    }

    ListThumb { view: rows }
}
