import QtQuick
import Tarvex.Controls
import Tarvex.Display

ChoiceTile {
    id: tile

    width: Look.narrow ? 146 : 176
    faceSize: Look.narrow ? 116 : 136
    captionName: "txtLang"

    LangFace {
        anchors.horizontalCenter: parent.horizontalCenter
        y: tile.faceY; width: tile.faceSize
        opacity: Look.classic ? 1 : 0.85
    }
}
