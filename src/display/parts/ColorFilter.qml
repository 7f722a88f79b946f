import QtQuick

// Keeps the matrix for the layer effect of its parent.
Item {
    id: filter

    property matrix4x4 colorMatrix
    readonly property Component effect: ShaderEffect {
        readonly property matrix4x4 colorMatrix: filter.colorMatrix // qmllint disable unqualified
        fragmentShader: "qrc:/display/shaders/colormatrix.frag.qsb"
    }

    objectName: "colorFilter"
}
