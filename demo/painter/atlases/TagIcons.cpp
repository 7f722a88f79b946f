#include "painter/atlases/TagIcons.h"

#include "painter/Canvas.h"
#include "painter/Colour.h"
#include "painter/drinks/Emblem.h"

namespace tarvex::paint::atlases {

// The symbols are drawn around the origin, with a white brush and a pen of the disc's colour.
namespace {

using drinks::pointedLeaf;

QPolygonF starPolygon(QPointF centre, int points, double outer, double inner)
{
    QPolygonF star;
    for (int corner = 0; corner < 2 * points; ++corner)
        star << centre + QLineF::fromPolar(corner % 2 ? inner : outer, 90 + corner * 180.0 / points).p2();
    return star;
}

void drawOrganicLeaf(Canvas& canvas)
{
    canvas.drawPath(pointedLeaf({-12, 12}, {14, -14}, 23));
    canvas.drawLine(QPointF(-9, 9), QPointF(5, -5));
    canvas.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    canvas.drawLine(QPointF(-10, 10), QPointF(-14, 14));
}

void drawOldVine(Canvas& canvas)
{
    QPainterPath arms({-1, 3});
    arms.cubicTo(-4, -3, -11, 1, -12, -6);
    arms.moveTo(0, 3);
    arms.cubicTo(3, -4, 10, 1, 12, -6);
    arms.moveTo(0, 2);
    arms.quadTo(2, -4, 0, -9);
    arms.moveTo(-9, 16);
    arms.lineTo(9, 16);
    canvas.strokePath(arms, QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk({0, 15});
    trunk.cubicTo(5, 9, -4, 8, 0, 2);
    canvas.strokePath(trunk, QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF shoot : {QPointF(-12, -5), QPointF(0, -8), QPointF(12, -5)})
        canvas.fillPath(pointedLeaf(shoot, shoot + QPointF(shoot.x() / 5, -11), 8), Qt::white);
}

void drawMedal(Canvas& canvas)
{
    canvas.drawPolygon(QPolygonF({{-8, 0}, {8, 0}, {9, 19}, {0, 14}, {-9, 19}}));
    canvas.drawEllipse(QPointF(0, -5), 13, 13);
    canvas.setBrush(canvas.pen().color());
    canvas.setPen(Qt::NoPen);
    canvas.drawPolygon(starPolygon({0, -5}, 5, 8.5, 3.6));
}

void drawSparkles(Canvas& canvas)
{
    canvas.setPen(Qt::NoPen);
    canvas.drawPolygon(starPolygon({-3, 2}, 4, 16, 5.5));
    canvas.drawPolygon(starPolygon({11, -10}, 4, 7.5, 2.6));
}

void drawGem(Canvas& canvas)
{
    canvas.drawPolygon(QPolygonF({{-10, -13}, {10, -13}, {18, -3}, {0, 19}, {-18, -3}}));
    canvas.drawLine(QPointF(-18, -3), QPointF(18, -3));
    canvas.drawPolygon(QPolygonF({{0, -13}, {7, -3}, {0, 19}, {-7, -3}}));
    canvas.drawLine(QPointF(-7, -3), QPointF(7, -3));
}

void drawMapPin(Canvas& canvas)
{
    QPainterPath pin({0, 19});
    pin.arcTo(QRectF(-13, -18, 26, 26), -30, 240);
    pin.closeSubpath();
    pin.addEllipse(QPointF(0, -5), 4.5, 4.5);
    canvas.drawPath(pin);
}

struct TagIcon {
    QColor colour;
    void (*drawSymbol)(Canvas&);
};

QImage paintTagIcon(const TagIcon& icon)
{
    // Shown at half this size.
    constexpr int side = 56;
    QImage image = blankImage({side, side});
    Canvas canvas(image);
    canvas.translate(side / 2.0, side / 2.0);
    canvas.setBrush(linearGradient({0, -27}, {0, 27}, {{0, icon.colour.lighter(112)}, {1, icon.colour.darker(112)}}));
    canvas.drawEllipse(QPointF(), 27, 27);
    canvas.setPen(QPen(icon.colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    canvas.setBrush(Qt::white);
    icon.drawSymbol(canvas);
    return image;
}

} // namespace

Jobs tagIconJobs()
{
    const std::vector<TagIcon> icons{{0x4E8F3A, drawOrganicLeaf}, {0x8F5E36, drawOldVine}, {0xBE8E24, drawMedal},
                                     {0xC8386E, drawSparkles},    {0x7250B4, drawGem},     {0x2A84A0, drawMapPin}};
    Jobs jobs;
    for (const TagIcon& icon : icons) {
        jobs.emplace_back(QString::asprintf("central/common/tq_img_icon_tag_%02zu.png", jobs.size() + 1),
                          [icon] { return paintTagIcon(icon); });
    }
    return jobs;
}

} // namespace tarvex::paint::atlases
