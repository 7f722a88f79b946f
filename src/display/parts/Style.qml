pragma Singleton
import QtQuick
import Tarvex.Display

// The palette of the theme in force. Modern is a dim wine bar, classic a printed wine list.
QtObject {
    readonly property color burgundy: "#771b56"
    readonly property color gold: "#b08d4a"
    readonly property color cream: "#fbf7ee"
    readonly property color paper: "#e5e1d6"
    readonly property color night: "#0c0a0d"

    readonly property color background: Look.classic ? paper : night
    readonly property color surface: Look.classic ? cream : "#f7161318"
    readonly property color hairline: Look.classic ? "#d6cbb4" : "#2effffff"
    readonly property color ink: Look.classic ? "#2b2226" : "#ffffff"
    readonly property color mutedInk: Look.classic ? "#675c5a" : "#b5b0b6"
    readonly property color heading: Look.classic ? burgundy : "#ffffff"
    readonly property color accent: Look.classic ? burgundy : Look.topBarColor
    readonly property color inkOnAccent: 0.3 * accent.r + 0.59 * accent.g + 0.11 * accent.b > 0.55 ? night : "#ffffff"
    readonly property int radius: Look.classic ? 8 : 3

    // The colour, darkened until light text reads on it.
    function darkEnough(base: color, lightness: real): color {
        return base.hslLightness > lightness ? Qt.hsla(base.hslHue, base.hslSaturation, lightness, 1) : base
    }
}
