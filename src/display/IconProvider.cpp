#include "display/IconProvider.h"

#include <QFile>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSvgRenderer>

namespace tarvex {

namespace {

constexpr int glyphGrid = 512;

/// The glyph's outline in a square of glyphGrid. Empty for a name that the font does not have.
QPainterPath readGlyphOutline(const QString& name)
{
    static const QByteArray styleSheet = [] {
        QFile file(":/display/css/materialdesignicons.min.css");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const QByteArray rule = ".mdi-" + name.toLatin1() + ":before{content:\"\\";
    const qsizetype at = styleSheet.indexOf(rule);
    if (at < 0)
        return {};

    const QChar codePoint(styleSheet.mid(at + rule.size(), 4).toUShort(nullptr, 16));
    const QRawFont font(u":/display/fonts/materialdesignicons-webfont.ttf"_qs, glyphGrid, QFont::PreferNoHinting);
    const quint32 glyph = font.glyphIndexesForString(codePoint).value(0);
    // The font stands its glyphs' square an eighth below the baseline.
    return font.pathForGlyph(glyph).translated(0, glyphGrid * 7.0 / 8);
}

/// Read once for each name, as the font is made anew for each reading, which takes milliseconds. Any thread.
QPainterPath glyphOutline(const QString& name)
{
    static QMutex guard;
    static QHash<QString, QPainterPath> known;
    const QMutexLocker lock(&guard);
    if (const auto found = known.constFind(name); found != known.cend())
        return *found;
    return *known.insert(name, readGlyphOutline(name));
}

} // namespace

IconProvider::IconProvider()
    : QQuickImageProvider(Image)
{}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString name = id.section(u'/', 0, 0);
    QImage icon(requestedSize.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    *size = icon.size();

    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    if (const QString drawing = ":/display/icons/" + name + ".svg"; QFile::exists(drawing)) {
        QSvgRenderer(drawing).render(&painter, icon.rect());
    } else if (const QPainterPath outline = glyphOutline(name); !outline.isEmpty()) {
        const auto toIcon = QTransform::fromScale(double(icon.width()) / glyphGrid, double(icon.height()) / glyphGrid);
        painter.fillPath(toIcon.map(outline), Qt::white);
    } else {
        qWarning() << "There is no icon" << name;
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(icon.rect(), QColor::fromString(u'#' + id.section(u'/', 1, 1)));
    painter.end();
    return icon;
}

} // namespace tarvex
