import QtQuick

// A pool of light that fades from color to edgeColor. Centre and reach are fractions of the item's size.
ShaderEffect {
    property color color
    property color edgeColor: "transparent"
    property point centre: Qt.point(0.5, 0.5)
    property point reach: Qt.point(0.7, 0.9)

    blending: color.a < 1 || edgeColor.a < 1
    fragmentShader: "qrc:/display/shaders/glow.frag.qsb"
}
