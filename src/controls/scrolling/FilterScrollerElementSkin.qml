import QtQuick
import Tarvex.Display

Item {
    id: row

    property bool pressed
    readonly property bool selected: background.frame === 2

    width: 321; height: 52

    Clip {
        id: background
        objectName: "mcBkg"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: row.selected ? background.color : Qt.alpha(Style.heading, row.pressed ? 0.1 : 0)
        }
        Rectangle { x: 16; y: -1; width: row.width - 32; height: 1; color: Qt.alpha(Style.ink, 0.09) }
    }
    TextField {
        id: name
        objectName: "txtName"
        anchors { fill: parent; leftMargin: 16; rightMargin: row.selected ? 48 : 16 }
        size: Look.classic ? 18 : 17; shrink: true
        color: !row.selected ? Style.ink : Look.classic ? Style.burgundy : Style.night
    }
    Icon {
        x: row.width - 38; anchors.verticalCenter: parent.verticalCenter
        visible: row.selected
        name: "check"; size: 20; color: name.color
    }
}
