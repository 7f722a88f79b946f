/*
 * Paints the world map into a picture in one pass from back to front: sea, graticule, land,
 * borders and a haze over the far north. A palette chosen by theme supplies the inks and the way
 * land blends with what lies under it. Countries outside the picture are sorted out first by their
 * boxes. Everything that varies comes in as an argument, so the work can run away from the thread
 * that ordered it.
 */
#include "controls/map/MapPainter.h"

#include "config/Settings.h"
#include "controls/map/WorldOutlines.h"

#include <QPainter>

namespace tarvex {

namespace {

// A colour that can stand in a constexpr palette and turns into a QColor where the painter needs
// one.
struct Ink {
    Rgb color;
    float alpha = 1;

    operator QColor() const
    {
        QColor result = QColor::fromRgb(color);
        result.setAlphaF(alpha);
        return result;
    }
};

struct Palette {
    Ink sea;
    Ink graticule;
    Ink border;
    /// In the order of MapTint.
    std::array<Ink, 5> land;
    // Applies to the land alone. Multiply darkens the sea and graticule beneath, while SourceOver
    // mixes by the ink's alpha.
    QPainter::CompositionMode blending;
};

/// Inks printed on paper.
constexpr Palette classic{.sea = {0xF7F2E6},
                          .graticule = {0xB08D4A, 0.14F},
                          .border = {0x6B5638, 0.45F},
                          .land = {{{0xE2DED6}, {0xFFCD64, 0.7F}, {0xAAA8A8}, {0x336600}, {0x787878}}},
                          .blending = QPainter::CompositionMode_Multiply};

/// Light in a dark room.
constexpr Palette modern{.sea = {0x131119},
                         .graticule = {0xFFFFFF, 0.04F},
                         .border = {0x131119, 0.7F},
                         .land = {{{0xD9CCE6, 0.26F}, {0xFFFFFF}, {0xFFFFFF, 0.3F}, {0xDEC554}, {0xA4A4A4, 0.15F}}},
                         .blending = QPainter::CompositionMode_SourceOver};

/// A pen of one pixel at any zoom, which is also by far the quickest to draw with.
QPen hairline(const QColor& color)
{
    // Width 0 makes a cosmetic pen, which the painter's transform does not widen.
    return {color, 0};
}

void drawGraticule(QPainter& painter, const QRectF& visible)
{
    constexpr int degreesApart = 15;
    // Runs past 180 degrees on both sides, so that a window reaching beyond the world still shows
    // lines there.
    for (int longitude = -240; longitude <= 240; longitude += degreesApart) {
        const double x = WorldOutlines::project(longitude, 0).x();
        painter.drawLine(QLineF(x, visible.top(), x, visible.bottom()));
    }
    // Ends at 75, because the next step would be the pole, where the projection runs off to
    // infinity.
    for (int latitude = -75; latitude <= 75; latitude += degreesApart) {
        const double y = WorldOutlines::project(0, latitude).y();
        painter.drawLine(QLineF(visible.left(), y, visible.right(), y));
    }
}

/// The outlines end at 80 degrees north. This lets the land sink into the sea before that edge.
void fadeArctic(QPainter& painter, const QRectF& visible, Rgb sea)
{
    // Solid sea at 79.9 degrees thins out to nothing at 72. North of the first stop the gradient
    // keeps its first colour, so the cut edge of the land is covered.
    QLinearGradient haze(WorldOutlines::project(0, 79.9), WorldOutlines::project(0, 72));
    haze.setColorAt(0, Ink{sea});
    haze.setColorAt(1, Ink{sea, 0});
    // y grows southward, so this holds when the picture reaches north of 72 degrees.
    if (visible.top() < haze.finalStop().y())
        painter.fillRect(QRectF(visible.topLeft(), QPointF(visible.right(), haze.finalStop().y())), haze);
}

} // namespace

QImage paintMap(QSize pixels, const QTransform& view, const QHash<int, MapTint>& tints, int themeNum)
{
    const Palette& palette = themeNum == Settings::classicTheme ? classic : modern;
    QImage picture(pixels, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the sea must fill it before anything blends with it.
    picture.fill(QColor(palette.sea));

    // The corner of the world that the picture shows, in map coordinates. The view must be
    // invertible, so its scale must not be 0.
    const QRectF visible = view.inverted().mapRect(QRectF(picture.rect()));
    QList<const CountryOutline*> countries;
    for (const CountryOutline& country : WorldOutlines::countries()) {
        if (country.outline.controlPointRect().intersects(visible))
            countries << &country;
    }

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(view);
    painter.setPen(hairline(palette.graticule));
    drawGraticule(painter, visible);

    // A country without an entry in tints gets MapTint::None, the first ink of land.
    painter.setCompositionMode(palette.blending);
    for (const CountryOutline* country : countries)
        painter.fillPath(country->outline, QColor(palette.land.at(qToUnderlying(tints.value(country->id)))));

    // Borders wait until all the land is filled, or a neighbour painted later would cover half of
    // a shared line.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const CountryOutline* country : countries)
        painter.strokePath(country->outline, hairline(palette.border));
    // Comes last, since it has to cover both land and borders.
    fadeArctic(painter, visible, palette.sea.color);
    painter.end();
    return picture;
}

} // namespace tarvex
