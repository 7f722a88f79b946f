import QtQuick

// The yardstick of the drinks list's own code: a ListView of Qt Quick's items alone that draws what the list draws in
// the modern theme, the same pixels but for the smoothing of the cards' corners. Each row is a map of "name" and
// "facts" (rich texts), "indicator", "image", "placeholder", "detail" and "prices": three maps of "icon", "price" and
// "secprice".
ListView {
    x: 378; y: 42; width: 902; height: 758
    topMargin: 14
    clip: true
    reuseItems: true
    pixelAligned: true
    delegate: Item {
        id: drink

        required property var modelData

        width: 890; height: 239

        // The card that the theme's atlas paints: translucent black within a hairline of white, with round corners.
        // The atlas is drawn at twice the size, and the hairline's colour is that of its two pixels there together.
        Rectangle {
            width: drink.width; height: 227
            radius: 3
            color: "#9e000000"
            border { width: 1; color: "#6b5f5f5f" }
        }
        Rectangle { x: 1; y: 18; width: 6; height: 191; color: drink.modelData.indicator }

        Text {
            id: name

            x: 32; y: 18
            width: 723; height: Math.min(contentHeight, 2 * lineHeight + 8)
            clip: contentHeight > height
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            lineHeightMode: Text.FixedHeight
            lineHeight: 26
            textFormat: Text.RichText
            font { family: "Manrope"; weight: Font.ExtraBold; pixelSize: 22; letterSpacing: 0.4 }
            font.hintingPreference: Font.PreferNoHinting
            color: "#cfcfcf"
            text: drink.modelData.name
        }
        Text {
            // Below a name of two lines.
            readonly property real indent: name.height > 1.8 * name.font.pixelSize ? lineHeight : 0

            x: 32; y: 50 + indent
            width: 723; height: 113 - indent
            clip: contentHeight > height + 2
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            lineHeightMode: Text.FixedHeight
            // Five whole lines fill the box.
            lineHeight: 113 / 5
            textFormat: Text.RichText
            font { family: "Manrope"; pixelSize: 16; letterSpacing: 0.8 }
            font.hintingPreference: Font.PreferNoHinting
            color: "#ffffff"
            text: "<style>ul { -qt-list-indent: 0; margin: 0 0 0 15px }</style>" + drink.modelData.facts
        }

        Price { x: 26; column: drink.modelData.prices[0] }
        Price { x: 271; column: drink.modelData.prices[1] }
        Price { x: 516; column: drink.modelData.prices[2] }

        Image {
            id: thumbnail

            x: 763; y: drink.modelData.detail ? 57 : 20
            width: 120; height: drink.modelData.detail ? 128 : 200
            sourceSize { width: width; height: height }
            fillMode: Image.PreserveAspectFit
            source: drink.modelData.image

            Image {
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                source: drink.modelData.placeholder
                visible: thumbnail.status !== Image.Ready
            }
        }
    }

    component Price: Item {
        id: cell

        required property var column

        y: 170
        width: 232; height: 44

        Image { y: 3; width: 32; height: 32; source: cell.column.icon }
        Text {
            x: 38
            width: cell.width - x; height: 30
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 15
            textFormat: Text.PlainText
            font { family: "Manrope"; weight: Font.ExtraBold; pixelSize: 22 }
            font.hintingPreference: Font.PreferNoHinting
            color: "#cfcfcf"
            text: cell.column.price
        }
        Text {
            x: 39; y: 28
            width: cell.width - x; height: 16
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font { family: "Manrope"; pixelSize: 10 }
            font.hintingPreference: Font.PreferNoHinting
            color: "#cfcfcf"
            text: cell.column.secprice
        }
    }
}
