import QtQuick
import Tarvex.Display

// Turns only while it is visible, so that a resting screen draws no frames.
Clip {
    id: spinner

    width: 48; height: 48
    color: Style.accent

    Icon {
        name: "spinner"
        size: spinner.width
        color: spinner.color

        NumberAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: spinner.visible }
    }
}
