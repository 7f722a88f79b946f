import QtQuick
import Tarvex.Display

Rectangle {
    width: 248; height: 56
    radius: 3
    color: Qt.alpha(Look.splashForegroundColor, caption.iconFrame === 2 ? 0 : 0.07)
    border.color: Qt.alpha(Look.splashForegroundColor, caption.iconFrame === 2 ? 0.4 : 0.85)

    ButtonCaption { id: caption; themeNum: 2; color: Look.splashForegroundColor }
}
