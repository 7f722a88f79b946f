import QtQuick
import Tarvex.Display
import Tarvex.Screens

Item {
    id: screen

    width: Look.width; height: Look.height

    SearchPanel { id: panel; objectName: "mcSearch"; y: Look.topBarHeight }

    Clip {
        id: message
        objectName: "mcMsgSearch"
        x: panel.width + 48; y: screen.height / 2 - 88; width: screen.width - x - 48; height: 176
        visible: false

        Spinner { id: spinner; objectName: "mcSpinnerIcon"; x: (message.width - width) / 2 }
        Icon {
            x: (message.width - width) / 2
            visible: !spinner.visible
            name: "magnify"; size: 48; color: Look.classic ? Style.gold : Style.mutedInk
        }
        TextField {
            objectName: "txtMsg"
            anchors { fill: parent; topMargin: 72 }
            size: 22; align: Text.AlignHCenter; verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap; lineHeight: 1.15; shrink: true
            color: Style.heading
        }
    }
    Spinner {
        objectName: "mcListBottomSpinnerIcon"
        x: (panel.width + screen.width - width) / 2; y: screen.height - 53; width: 36; height: 36
        visible: false
    }
}
