import QtQuick

Rectangle {
    id: track

    property color barColor
    property bool measured: false
    property real percent: 0
    property real sweep

    width: 360; height: 3
    color: "#38808080"

    Rectangle {
        x: track.measured ? 0 : Math.max(0, track.sweep - 0.3) * track.width
        width: (track.measured ? track.percent / 100 : Math.min(1, track.sweep)) * track.width - x
        height: track.height
        color: track.barColor
    }

    NumberAnimation on sweep {
        from: 0; to: 1.3; duration: 1400; loops: Animation.Infinite
        easing.type: Easing.InOutQuad
        running: track.visible && !track.measured
    }
}
