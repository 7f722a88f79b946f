/*
 * Packs regions into rows on one picture and describes their places in XML. Adding a region
 * settles its place at once and stores its painter, so the picture and the description agree
 * whichever is asked for first. Painting waits until picture is called.
 */
#include "painter/atlases/AtlasSheet.h"

#include <QXmlStreamWriter>

namespace tarvex::paint::atlases {

namespace {

constexpr int sheetWidth = 2048;
constexpr int sheetDensity = 2;
/// Keeps a smoothly scaled region from picking up its neighbour's edge.
constexpr int regionGap = 4;

} // namespace

void AtlasSheet::add(const QString& name, QSize designSize, Paint paint)
{
    const QSize size = designSize * sheetDensity;
    // A new row starts below the tallest region so far. After one region 1320 wide the next begins
    // at 1324, so a second would end at 2644 and wraps.
    if (m_next.x() + size.width() > sheetWidth)
        m_next = {0, m_height + regionGap};
    m_regions.push_back({name, {m_next, size}, std::move(paint)});
    m_height = std::max(m_height, m_next.y() + size.height());
    m_next.rx() += size.width() + regionGap;
}

QImage AtlasSheet::picture() const
{
    QImage sheet = blankImage({sheetWidth, m_height});
    Canvas sheetCanvas(sheet);
    for (const Region& region : m_regions) {
        // An image of its own clips each painter to its region and confines composition modes that
        // change what is already there.
        QImage image = blankImage(region.place.size());
        Canvas canvas(image);
        canvas.scale(sheetDensity, sheetDensity);
        region.paint(canvas, {{}, region.place.size() / sheetDensity});
        // Painting has to be finished before the image is copied to the sheet.
        canvas.end();
        sheetCanvas.drawImage(region.place, image);
    }
    return sheet;
}

QByteArray AtlasSheet::description(const QString& pictureName) const
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("TextureAtlas");
    xml.writeAttribute("imagePath", pictureName);
    for (const Region& region : m_regions) {
        xml.writeEmptyElement("SubTexture");
        xml.writeAttribute("name", region.name);
        xml.writeAttribute("x", QString::number(region.place.x()));
        xml.writeAttribute("y", QString::number(region.place.y()));
        xml.writeAttribute("width", QString::number(region.place.width()));
        xml.writeAttribute("height", QString::number(region.place.height()));
    }
    xml.writeEndDocument();
    return text;
}

} // namespace tarvex::paint::atlases
