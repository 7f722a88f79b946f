import QtQuick
import Tarvex.Display

Item {
    width: Look.width; height: Look.height

    Card {
        anchors.centerIn: parent
        width: 608; height: 440
        color: Look.classic ? Style.surface : "#b30c0a0d"

        TextField {
            objectName: "txtOptionsTitle"
            x: 56; y: 32; width: 496; height: 72
            size: 30; bold: Look.classic; shrink: true; wrapMode: Text.WordWrap
            color: Style.heading
        }
        Rule { x: 56; y: 104 }
        Clip { objectName: "btnOpt1"; x: 56; y: 128 }
        Rectangle { x: 200; y: 264; width: 352; height: 1; color: Style.hairline }
        Clip { objectName: "btnOpt2"; x: 56; y: 272 }
    }
}
