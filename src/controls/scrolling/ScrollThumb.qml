import QtQuick
import Tarvex.Display

Rectangle {
    objectName: "scrollThumb"
    z: 1; width: 5; radius: 2.5
    color: Style.ink
    opacity: 0
}
