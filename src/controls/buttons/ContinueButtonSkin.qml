import QtQuick
import Tarvex.Display

Rectangle {
    readonly property bool leadsOn: caption.iconFrame === 1

    width: 216; height: 56
    radius: Style.radius
    color: leadsOn ? Style.accent : "transparent"
    border.color: leadsOn ? Style.accent : Qt.alpha(Style.heading, 0.45)

    ButtonCaption { id: caption; bold: Look.classic; color: iconFrame === 1 ? Style.inkOnAccent : Style.heading }
}
