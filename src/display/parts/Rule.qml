import QtQuick
import Tarvex.Display

// The short line under a heading.
Rectangle {
    width: 56; height: 2
    color: Look.classic ? Style.gold : Style.accent
}
