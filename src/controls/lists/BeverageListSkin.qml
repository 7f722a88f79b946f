import QtQuick
import Tarvex.Display

Item {
    id: skin

    property int nameSize
    property int infoSize
    property int priceSize
    property int secondPriceSize
    property color labelColor
    property color textColor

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
        delegate: CustomListItemRenderer { format: skin } // qmllint disable unqualified
    }

    ListThumb { view: rows }
}
