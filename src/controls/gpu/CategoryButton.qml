import QtQuick
import Tarvex.Controls
import Tarvex.Display

ChoiceTile {
    id: tile

    width: Look.narrow ? 164 : 196
    faceSize: Look.narrow ? 128 : 150
    captionName: "txtIconText"

    // Its label names the atlas region. Without that region the face is a plain disc.
    Clip {
        id: face
        objectName: "mcIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: tile.faceY; width: tile.faceSize; height: width
        opacity: Look.classic ? 1 : 0.8

        Rectangle {
            anchors.fill: parent; radius: width / 2
            visible: picture.status !== Image.Ready
            color: Style.background
            border { width: 1.5; color: Look.classic ? Style.gold : "#80ffffff" }
        }
        // Scaled once to the size it is drawn at: sharper than a mipmap, and cheaper to draw.
        AtlasImage {
            id: picture
            anchors.fill: parent
            sourceSize.width: width * Look.pixelScale; sourceSize.height: height * Look.pixelScale
            region: face.label
        }
    }
}
