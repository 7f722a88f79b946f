import QtQuick
import Tarvex.Controls
import Tarvex.Display

Backdrop {
    width: Look.width; height: Look.height

    Clip {
        id: options
        objectName: "sprOfflineInterface"
        anchors { centerIn: parent; verticalCenterOffset: Look.topBarHeight / 2 }
        width: 672; height: 456

        Card { anchors.fill: parent }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter; y: 40
            name: "cloud-outline-off"; size: 80; color: Style.heading
        }
        Rule { anchors.horizontalCenter: parent.horizontalCenter; y: 136 }

        SwitchButton { objectName: "btnSwitch"; x: 48; y: 168; width: options.width - 96 }
        Rectangle { x: 48; y: 248; width: options.width - 96; height: 1; color: Style.hairline }
        TextField {
            objectName: "txtLastUpdLabel"
            x: 48; y: 256; width: 248; height: 64
            size: 18; shrink: true
        }
        TextField {
            objectName: "txtLastUpd"
            x: 304; y: 256; width: options.width - 352; height: 64
            size: 18; shrink: true; align: Text.AlignRight
        }
        StandardIconButton { objectName: "btnUpdate"; x: 48; y: 352; width: 280 }
        StandardIconButton { objectName: "btnDelete"; x: 344; y: 352; width: 280 }
    }

    // Its label is "act_process1" while the server prepares the package, and "act_process2" during the download.
    Clip {
        id: process
        objectName: "mcProcess"
        anchors.centerIn: parent; width: 560; height: 264
        opacity: 0

        Icon {
            objectName: "mcTQLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            name: Look.secondBrand ? "logo-brindel" : "logo-tarvex"
            size: 112; color: Style.accent
        }
        TextField { objectName: "txtInfo"; y: 144; width: parent.width; height: 48; size: 22; align: Text.AlignHCenter }
        Spinner {
            objectName: "mcSpinner"
            anchors.horizontalCenter: parent.horizontalCenter; y: 216
            visible: process.label === "act_process1"
        }
        ProgressBar {
            objectName: "mcProgress"
            anchors.horizontalCenter: parent.horizontalCenter; y: 216; width: 440; height: 4
            visible: process.label === "act_process2"
            color: Style.accent
        }
    }
}
