import QtQuick
import Tarvex.Controls
import Tarvex.Display

// A row of the drinks list: name, facts and prices, with the bottle standing at the right.
TouchRow {
    id: drink

    required property int index
    required property var entry
    // The text sizes and colours.
    required property var format

    readonly property int extraWidth: Look.narrow ? 0 : 255
    readonly property int textLeft: 32

    row: index
    width: 635 + extraWidth; height: 239

    Item {
        visible: !drink.entry.loadingbox

        RowCard { region: drink.entry.background }
        Rectangle {
            width: drink.width; height: 227
            radius: Style.radius
            color: Qt.alpha(Style.accent, 0.16)
            visible: drink.down
        }
        Rectangle {
            objectName: "mcIndicator"
            x: 1; y: 18
            width: 6; height: 191
            color: drink.entry.indicator_color
        }

        TextField {
            id: name

            readonly property int leading: size * 1.2

            objectName: "txtName"
            x: drink.textLeft; y: 18
            width: 468 + drink.extraWidth; height: Math.min(contentHeight, 2 * leading + 8)
            clip: contentHeight > height
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: leading
            rich: true
            bold: true
            size: drink.format.nameSize
            letterSpacing: 0.4
            color: drink.format.labelColor
            text: drink.entry.name
        }
        TextField {
            // Whole lines fill the box, so that none is cut in two. A name of two lines takes the first.
            readonly property real leading: 113 / Math.max(1, Math.floor(113 / (size * 1.3)))
            readonly property real indent: name.height > 1.8 * name.size ? leading : 0

            objectName: "txtItemInfo"
            x: drink.textLeft; y: 50 + indent
            width: name.width; height: 113 - indent
            clip: contentHeight > height + 2
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: leading
            rich: true
            size: drink.format.infoSize
            letterSpacing: 0.8
            color: drink.format.textColor
            text: "<style>ul { -qt-list-indent: 0; margin: 0 0 0 15px }</style>" + drink.entry.infolist
        }

        RowPrice { column: drink.entry.column1; format: drink.format; x: drink.textLeft - 6 }
        RowPrice { column: drink.entry.column2; format: drink.format; x: drink.textLeft + 154 + drink.extraWidth / 3 }
        RowPrice { column: drink.entry.column3; format: drink.format; x: drink.textLeft + 314 + drink.extraWidth * 2 / 3 }

        Thumbnail {
            id: thumbnail

            objectName: "thumbnail"
            x: 508 + drink.extraWidth; y: drink.entry.itemdetail ? 57 : 20
            width: 120; height: drink.entry.itemdetail ? 128 : 200
            address: drink.entry.image

            AtlasImage {
                objectName: "placeholder"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                region: drink.entry.placeholder
                visible: thumbnail.empty
            }
        }
    }
}
