import QtQuick
import Tarvex.Display

Clip {
    id: viewport

    property point stretch: Qt.point(1, 1)

    width: Look.width; height: Look.height
    clip: true
    transform: Scale { xScale: viewport.stretch.x; yScale: viewport.stretch.y }

    GpuView { objectName: "gpuLayer"; anchors.fill: parent }
    Clip { objectName: "displayListContainer"; anchors.fill: parent }
}
