/*
 * Forwards configuration, fonts and picture addresses to QML, and records the latest instance so
 * that the static refresh() can emit the changed signal on which bindings read their values again.
 */
#include "display/Look.h"

#include "config/UIStrings.h"
#include "display/Fonts.h"
#include "display/TextureAtlas.h"

#include <QGuiApplication>

namespace tarvex {

namespace {

QPointer<Look> lookOfTheSkins;

} // namespace

Look::Look(QObject* parent)
    : QObject(parent)
{
    lookOfTheSkins = this;
}

void Look::refresh()
{
    if (lookOfTheSkins)
        emit lookOfTheSkins->changed();
}

double Look::pixelScale()
{
    // The larger axis decides, so that nothing is rasterised too coarsely: scales of 1.5 and 1.25
    // at a device ratio of 2 give 3.
    return std::max(Settings::viewportScale.x(), Settings::viewportScale.y()) * qGuiApp->devicePixelRatio();
}

int Look::unicodeShift()
{
    return Fonts::unicodeShift();
}

QFont Look::font(int themeNum, int size, bool bold, bool unicode, double letterSpacing)
{
    QFont font = Fonts::forTheme(themeNum, bold, unicode);
    // Qt rejects a pixel size of zero or less.
    font.setPixelSize(std::max(size, 1));
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

bool Look::needsUnicodeFont()
{
    return UIStrings::needsUnicodeFont();
}

bool Look::hasUnicodeCurrency(const QString& text)
{
    return Fonts::hasUnicodeCurrency(text);
}

QUrl Look::atlasRegion(const QString& name)
{
    return TextureAtlas::regionUrl(name);
}

QUrl Look::icon(const QString& name, const QColor& color)
{
    // Drops the "#", which would start the URL's fragment: #ff102030 ends the address as ff102030.
    return name.isEmpty() ? QUrl() : QUrl("image://icon/" + name + u'/' + color.name(QColor::HexArgb).sliced(1));
}

} // namespace tarvex
