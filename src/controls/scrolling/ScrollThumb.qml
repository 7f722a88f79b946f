import QtQuick
import Tarvex.Display

Rectangle {
    objectName: "scrollThumb"
    x: (parent?.width ?? 0) - 7; z: 1
    width: 5; radius: 2.5
    color: Style.ink
    opacity: 0
}
