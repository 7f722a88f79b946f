import QtQuick
import Tarvex.Display

// The face of a control that lies flat on a panel.
Rectangle {
    // The control holds a choice.
    property bool marked
    property bool pressed

    radius: Style.radius
    color: Look.classic ? (pressed ? "#f1e4cc" : marked ? "#fffdf8" : "#b3fffdf8")
                        : (pressed ? "#33ffffff" : marked ? Qt.alpha(Style.accent, 0.14) : "#0dffffff")
    border.color: marked ? Style.accent : Look.classic ? Style.hairline : "#1fffffff"
}
