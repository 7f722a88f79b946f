/*
 * Draws a card as one flat rectangle with four strips of picture around it. The first request for
 * a region starts a task that widens the picture, trims it, finds the flat middle and cuts the
 * rim; the future is cached for later requests. setRegion waits for the result and hands the
 * strips to the child pictures, while the core goes to a scene graph node in updatePaintNode.
 * Boxes are in design pixels, strips in the atlas's own.
 */
#include "controls/lists/RowCard.h"

#include "config/Settings.h"
#include "controls/lists/ListItem.h"
#include "display/TextureAtlas.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QtConcurrentRun>

namespace tarvex {

namespace {

/// A widened card, taken apart. Boxes are in design pixels.
struct Pieces {
    QRectF core;
    QColor coreColor = Qt::transparent;
    std::array<QRectF, 4> rimBoxes;
    std::array<QImage, 4> rim;
};

QSize cardSize()
{
    return Settings::themeListItemSize + QSize(Settings::iPadVersion ? 0 : Settings::touchListExtraWidthInAndroid, 0);
}

/// To \a width in design pixels.
QImage widened(const QImage& card, int width)
{
    // Atlases are drawn at any density.
    const double density = 1.0 * card.width() / Settings::themeListItemSize.width();
    // A picture 200 pixels wide for a design width of 100 has density 2, so a side slice of 10
    // becomes 20 pixels.
    const int side = qRound(Settings::touchListScale3GridSideSlicesWidth * density);
    QImage wide(qRound(width * density), card.height(), card.format());
    QPainter painter(&wide);
    // The new image starts with undefined pixels, so the slices have to replace them, alpha
    // included, instead of being blended over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(wide.rect().adjusted(side, 0, -side, 0), card, card.rect().adjusted(side, 0, -side, 0));
    painter.drawImage(0, 0, card, 0, 0, side);
    painter.drawImage(wide.width() - side, 0, card, card.width() - side, 0, side);
    return wide;
}

// False for an area that reaches outside the picture, which ends the growth of a core at the edge.
// The lines are read as QRgb, so the picture has to have 32 bits per pixel.
bool isAllOf(QRgb color, const QImage& picture, const QRect& area)
{
    if (!picture.rect().contains(area))
        return false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + area.left();
        if (std::count(line, line + area.width(), color) < area.width())
            return false;
    }
    return true;
}

/// Without the transparent margins, which make the gaps between the cards.
QRect paintedPartOf(const QImage& picture)
{
    // Only bottom and right are trimmed. The origin stays where it was, so boxes found in the
    // trimmed card need no offset. At least one pixel remains.
    QRect part = picture.rect();
    while (part.height() > 1 && isAllOf(0, picture, {0, part.bottom(), part.width(), 1}))
        part.adjust(0, 0, 0, -1);
    while (part.width() > 1 && isAllOf(0, picture, {part.right(), 0, 1, part.height()}))
        part.adjust(0, 0, -1, 0);
    return part;
}

/// Grows a box from the middle pixel for as long as it meets no other colour.
QRect flatCoreOf(const QImage& picture)
{
    QRect core(picture.rect().center(), QSize(1, 1));
    const QRgb color = picture.pixel(core.topLeft());
    const auto take = [&](const QRect& line) {
        if (isAllOf(color, picture, line))
            core |= line;
    };
    // Each round tries one line on every side, and the loop ends with a round that adds none.
    for (QRect before; std::exchange(before, core) != core;) {
        take({core.left(), core.top() - 1, core.width(), 1});
        take({core.left(), core.bottom() + 1, core.width(), 1});
        take({core.left() - 1, core.top(), 1, core.height()});
        take({core.right() + 1, core.top(), 1, core.height()});
    }
    return core;
}

/// Any thread. \a size is the widened card's, in design pixels.
Pieces takeApart(const QImage& region, QSize size)
{
    if (region.isNull())
        return {};
    const QImage whole = widened(region, size.width());
    const QImage card = whole.copy(paintedPartOf(whole));
    const QRect core = flatCoreOf(card);
    // Top and bottom take the full width, the sides just the core's height, so nothing overlaps.
    // In a card of 100 by 40 with a core of 80 by 30 at (10, 5), the strips are 100 by 5 twice and
    // 10 by 30 twice.
    const std::array rim{QRect(0, 0, card.width(), core.top()),
                         QRect(QPoint(0, core.bottom() + 1), card.rect().bottomRight()),
                         QRect(0, core.top(), core.left(), core.height()),
                         QRect(QPoint(core.right() + 1, core.top()), QPoint(card.rect().right(), core.bottom()))};
    const auto toDesign =
        QTransform::fromScale(1.0 * size.width() / whole.width(), 1.0 * size.height() / whole.height());

    Pieces pieces{.core = toDesign.mapRect(QRectF(core)), .coreColor = card.pixelColor(core.topLeft())};
    for (size_t side = 0; side < rim.size(); ++side) {
        pieces.rimBoxes[side] = toDesign.mapRect(QRectF(rim[side]));
        pieces.rim[side] = rim[side].isEmpty() ? QImage() : card.copy(rim[side]);
    }
    return pieces;
}

/// Begun on another thread at the first call. Waiting for work that no thread has begun yet does it at once.
QFuture<Pieces> takingApart(const QString& region)
{
    // The plain and the detail card. A region's address changes with the atlas.
    static QCache<QUrl, QFuture<Pieces>> known(2);
    // The cache has no lock, so calls have to come from one thread; the task itself does not touch
    // it.
    const QUrl address = TextureAtlas::regionUrl(region);
    if (const QFuture<Pieces>* pieces = known.object(address))
        return *pieces;
    const QFuture<Pieces> pieces =
        QtConcurrent::run([atlas = TextureAtlas::currentThemeAtlas(), region, size = cardSize()] {
            return takeApart(atlas.region(region), size);
        });
    known.insert(address, new QFuture<Pieces>(pieces));
    return pieces;
}

} // namespace

RowCard::RowCard(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setSize(cardSize());
    for (Picture*& piece : m_rim) {
        piece = new Picture(this);
        piece->setScaling(Scaling::Stretch);
    }
}

void RowCard::prepare()
{
    for (const QString region : {ListItem::LIST_ITEM_BKG, ListItem::LIST_ITEM_DETAIL_BKG})
        takingApart(region);
}

void RowCard::setRegion(const QString& region)
{
    if (std::exchange(m_region, region) == region)
        return;
    // Blocks until the task is done. A null picture from the atlas gives empty boxes and a
    // transparent core.
    const Pieces pieces = takingApart(region).result();
    for (size_t side = 0; side < m_rim.size(); ++side) {
        m_rim[side]->setImage(pieces.rim[side]);
        m_rim[side]->setPosition(pieces.rimBoxes[side].topLeft());
        m_rim[side]->setSize(pieces.rimBoxes[side].size());
    }
    m_core = pieces.core;
    m_coreColor = pieces.coreColor;
    update();
    emit regionChanged();
}

QSGNode* RowCard::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // The node is null on the first call; afterwards the one returned earlier comes back and is
    // reused.
    auto* core = node ? static_cast<QSGRectangleNode*>(node) : window()->createRectangleNode();
    core->setRect(m_core);
    core->setColor(m_coreColor);
    return core;
}

} // namespace tarvex
