import QtQuick

// The soft shadow of its parent.
ShaderEffect {
    property color color: "#59201008"
    property real blur: 16
    property real radius: Style.radius
    property real drop: blur / 3
    readonly property size extent: Qt.size(width, height)

    x: -blur; y: drop - blur; z: -1
    width: parent.width + 2 * blur; height: parent.height + 2 * blur
    fragmentShader: "qrc:/display/shaders/shadow.frag.qsb"
}
