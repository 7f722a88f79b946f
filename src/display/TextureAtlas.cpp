/*
 * Turns a packed picture and its XML description into compressed regions by name, and serves those
 * of one atlas to QML. read() builds an atlas, and setCurrentThemeAtlas() puts it in force.
 * regionUrl() then gives addresses into it, which AtlasProvider answers by unpacking the region
 * through region().
 */
#include "display/TextureAtlas.h"

#include <QFile>
#include <QQuickImageProvider>
#include <QXmlStreamReader>

namespace tarvex {

namespace {

constexpr auto pixelFormat = QImage::Format_ARGB32_Premultiplied;

TextureAtlas themeAtlas;
/// Part of every region's address, so that Qt Quick's cache never serves a region of an earlier atlas.
int themeAtlasGeneration = 0;

class AtlasProvider : public QQuickImageProvider {
public:
    AtlasProvider()
        : QQuickImageProvider(Image)
    {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        QImage region = themeAtlas.region(id.section(u'/', 1));
        *size = region.size();
        // A request that sets only one dimension counts as empty too and gets the region unscaled.
        if (region.isNull() || requestedSize.isEmpty())
            return region;
        // The result covers the requested size and may exceed it: 100x50 asked for at 40x40
        // becomes 80x40.
        return region.scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    }
};

QByteArray pack(const QImage& picture)
{
    constexpr int fastest = 1;
    // Rows of 32-bit pixels have no padding, so the region's size and these bytes are enough for
    // region() to rebuild it.
    return qCompress(picture.constBits(), picture.sizeInBytes(), fastest);
}

/// Empty unless the region lies wholly within the picture.
QRect regionWithin(const QXmlStreamAttributes& attributes, QSize picture)
{
    const auto number = [&](const char* name) { return attributes.value(name).toDouble(); };
    const QRectF region(number("x"), number("y"), number("width"), number("height"));
    // A missing or unreadable attribute counts as 0, so a region without a width or height is
    // refused here.
    const bool fits = region.isValid() && region.left() >= 0 && region.top() >= 0 && region.right() <= picture.width()
                      && region.bottom() <= picture.height();
    return fits ? region.toRect() : QRect();
}

} // namespace

TextureAtlas TextureAtlas::read(const QString& xmlPath, const QString& picturePath)
{
    TextureAtlas atlas;
    QFile description(xmlPath);
    QImage picture;
    if (!description.open(QIODevice::ReadOnly) || !picture.load(picturePath))
        return {};
    // Done once for the whole picture, since region() takes this format for granted when it copies
    // the bytes back.
    picture.convertTo(pixelFormat);

    QXmlStreamReader xml(&description);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"SubTexture")
            continue;
        if (const QRect region = regionWithin(xml.attributes(), picture.size()); !region.isEmpty())
            atlas.m_regions.insert(xml.attributes().value("name").toString(),
                                   {region.size(), pack(picture.copy(region))});
    }
    // An error anywhere in the XML also discards the regions read before it.
    return xml.hasError() ? TextureAtlas() : atlas;
}

const TextureAtlas& TextureAtlas::currentThemeAtlas()
{
    return themeAtlas;
}

void TextureAtlas::setCurrentThemeAtlas(TextureAtlas atlas)
{
    themeAtlas = std::move(atlas);
    ++themeAtlasGeneration;
}

QUrl TextureAtlas::regionUrl(const QString& name)
{
    if (!themeAtlas.contains(name))
        return {};
    return QUrl("image://atlas/" + QString::number(themeAtlasGeneration) + u'/' + name);
}

QQuickImageProvider* TextureAtlas::createProvider()
{
    return new AtlasProvider;
}

QImage TextureAtlas::region(const QString& name) const
{
    if (!contains(name))
        return {};
    const Region region = m_regions[name];
    const QByteArray pixels = qUncompress(region.packedPixels);
    QImage picture(region.size, pixelFormat);
    std::memcpy(picture.bits(), pixels.constData(), pixels.size());
    return picture;
}

} // namespace tarvex
