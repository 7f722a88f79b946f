import QtQuick
import Tarvex.Display

// The theme's empty screen.
Glow {
    color: Look.classic ? "#f6f1e5" : "#1f161e"
    edgeColor: Look.classic ? "#ddd6c5" : "#070608"
}
