import QtQuick
import Tarvex.Display

// Every text on the screen. Set the properties below rather than font's own.
Text {
    id: field

    property int size: 17
    property bool bold: false
    property real letterSpacing: 0
    property alias align: field.horizontalAlignment
    // Whose fonts to use.
    property int themeNum: Look.themeNum
    property bool unicode: Look.needsUnicodeFont()
    // A price also takes the Unicode font for its currency sign.
    property bool price: false
    // Only ever for text that has passed through RichText::filter.
    property bool rich: false
    // Lets a text that is too long get smaller, down to two thirds, before it is elided.
    property bool shrink: false

    readonly property bool inUnicodeFont: unicode || (price && Look.hasUnicodeCurrency(text))

    font: Look.font(themeNum, size, bold, inUnicodeFont, letterSpacing)
    color: Style.ink
    textFormat: rich ? Text.RichText : Text.PlainText
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    fontSizeMode: !shrink ? Text.FixedSize : wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.Fit
    minimumPixelSize: Math.ceil(size * 2 / 3)
    topPadding: inUnicodeFont ? Look.unicodeShift : 0
    bottomPadding: -topPadding
}
