import QtQuick
import Tarvex.Controls
import Tarvex.Display
import Tarvex.Screens

// Frame 1 is the map over the whole screen. In frame 2 it is a small window on the category's picture.
Clip {
    id: layout

    readonly property bool windowed: frame === 2
    readonly property real menuWidth: sideMenu.visible ? sideMenu.width : 0

    objectName: "mcType"

    Picture { objectName: "mcBkg"; anchors.fill: parent; visible: false }
    Item {
        id: mapWindow

        readonly property real room: layout.width - layout.menuWidth

        objectName: "mcMap"
        width: layout.windowed ? Math.min(room - 96, Look.narrow ? 520 : 600) : layout.width
        height: layout.windowed ? Math.round(width * 0.8) : layout.height
        x: layout.windowed ? Math.round(layout.menuWidth + (room - width) / 2) : 0
        y: layout.windowed ? Math.round((layout.height + Look.topBarHeight - height) / 2) : 0

        Card {
            objectName: "mcMinimapFrame"
            anchors { fill: parent; margins: Look.classic ? -12 : -1 }
            visible: layout.windowed && map.visible
        }
        WorldMap {
            id: map
            objectName: "mcMapContent"
            anchors.fill: parent
            visible: width >= 112
            resolution: Look.pixelScale
            freeArea: layout.windowed ? Qt.rect(width * 0.14, height * 0.14, width * 0.72, height * 0.72)
                                      : Qt.rect(layout.menuWidth + 16, Look.topBarHeight + 16,
                                                mapWindow.room - 32, height - Look.topBarHeight - 32)
        }
        Rectangle {
            anchors.fill: parent
            visible: Look.classic && layout.windowed && map.visible
            color: "transparent"; border.color: Style.gold
        }
    }
    ContinentMenu { objectName: "mcContinentUI"; anchors.fill: parent }
    MapSideMenu { id: sideMenu; objectName: "mcSideMenu"; y: Look.topBarHeight }
    MapAllCountriesButton { objectName: "acButton" }
}
