import QtQuick
import Tarvex.Display

Rectangle {
    width: Look.width; height: Look.height
    color: Look.classic ? "#99231517" : "#b8000000"
}
