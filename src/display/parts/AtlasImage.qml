import QtQuick
import Tarvex.Display

// A region of the theme's atlas. It shows nothing when the atlas has no such region.
Image {
    property string region

    source: Look.atlasRegion(region)
}
