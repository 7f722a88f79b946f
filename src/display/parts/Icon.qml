import QtQuick
import Tarvex.Display

// A drawing from icons/, or a glyph of the Material Design icon font, by name.
Image {
    property string name
    property color color: Style.ink
    property int size: 24

    width: size; height: size
    sourceSize.width: size * Look.pixelScale; sourceSize.height: size * Look.pixelScale
    source: Look.icon(name, color)
}
