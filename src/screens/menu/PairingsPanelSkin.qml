import QtQuick
import Tarvex.Controls
import Tarvex.Display

Item {
    id: skin

    width: Look.width; height: Look.height

    Spinner { objectName: "mcSpinnerIcon"; x: skin.width - 88; y: 424; color: "white"; visible: false }
    // It reaches beyond the screen's edge, so that its overshoot leaves no gap.
    PairingsButton { objectName: "btnPairings"; x: skin.width - 248; y: 488; visible: false }

    Clip {
        objectName: "mcPairings"
        anchors.fill: parent
        visible: false

        Picture { objectName: "mcSnapshot"; anchors.fill: parent; fill: true }
        Clip {
            objectName: "mcBackdrop"
            anchors.fill: parent
            opacity: 0

            Rectangle { anchors.fill: parent; color: "#000011" }
        }

        Clip {
            id: panel
            objectName: "mcPairingsList"
            x: 313; y: Look.topBarHeight; width: skin.width - 313; height: skin.height - y
            touchable: true

            Rectangle { anchors.fill: parent; color: Look.classic ? Style.paper : "#f00c0a0d" }
            Rectangle { width: 51; height: parent.height; color: close.down ? Qt.darker(Style.accent, 1.3) : Style.accent }
            Clip {
                id: close
                objectName: "mcClose"
                width: 51; height: parent.height

                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 24; name: "close"; color: Style.inkOnAccent }
            }
            TextField {
                objectName: "txtPairingsTitle"
                anchors.centerIn: close; width: panel.height - 160; height: 51
                rotation: -90
                size: 22; bold: Look.classic; letterSpacing: 1; align: Text.AlignHCenter
                color: Style.inkOnAccent
            }
        }
        Clip { objectName: "mcListHolder"; anchors.fill: parent }
        Spinner {
            objectName: "mcListBottomSpinnerIcon"
            x: panel.x + (panel.width + 51 - width) / 2; y: skin.height - 56; width: 40; height: 40
            visible: false
        }
    }
}
