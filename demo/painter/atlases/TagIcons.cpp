/*
 * Draws white symbols for the tags and lists one picture job for each. The drawing functions work
 * around an origin in the middle of the badge and are handed to paintBadge through a Badge. Some
 * bring their own pens, while others rely on the pen and brush that the canvas has when they are
 * called.
 */
#include "painter/atlases/TagIcons.h"

#include "painter/Badge.h"
#include "painter/Figures.h"

namespace tarvex::paint::atlases {

namespace {

void drawOldVine(Canvas& canvas)
{
    QPainterPath arms({-1, 3});
    arms.cubicTo(-4, -3, -11, 1, -12, -6);
    arms.moveTo(0, 3);
    arms.cubicTo(3, -4, 10, 1, 12, -6);
    arms.moveTo(0, 2);
    arms.quadTo(2, -4, 0, -9);
    // The ground line, on which the trunk stands.
    arms.moveTo(-9, 16);
    arms.lineTo(9, 16);
    canvas.strokePath(arms, QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    // The trunk is a path of its own because its pen is thicker than that of the arms.
    QPainterPath trunk({0, 15});
    trunk.cubicTo(5, 9, -4, 8, 0, 2);
    canvas.strokePath(trunk, QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    // A fifth of the shoot's x tilts the outer leaves outwards: the one at -12 ends at -14.4, and
    // the middle one stays upright.
    for (const QPointF shoot : {QPointF(-12, -5), QPointF(0, -8), QPointF(12, -5)})
        canvas.fillPath(pointedLeaf(shoot, shoot + QPointF(shoot.x() / 5, -11), 8), Qt::white);
}

void drawMedal(Canvas& canvas)
{
    canvas.drawPolygon(QPolygonF({{-8, 0}, {8, 0}, {9, 19}, {0, 14}, {-9, 19}}));
    canvas.drawEllipse(QPointF(0, -5), 13, 13);
    // The star is filled with the outline's colour, so the pen has to be read before it is
    // cleared.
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
    // The middle facet shares its top edge and its lowest point with the outline.
    canvas.drawPolygon(QPolygonF({{0, -13}, {7, -3}, {0, 19}, {-7, -3}}));
    canvas.drawLine(QPointF(-7, -3), QPointF(7, -3));
}

void drawMapPin(Canvas& canvas)
{
    QPainterPath pin({0, 19});
    // From the tip a line leads to the lower right of the circle, the arc runs anticlockwise over
    // the top to the lower left, and closing the path leads back to the tip.
    pin.arcTo(QRectF(-13, -18, 26, 26), -30, 240);
    pin.closeSubpath();
    // Under the path's default odd-even rule this circle is a hole.
    pin.addEllipse(QPointF(0, -5), 4.5, 4.5);
    canvas.drawPath(pin);
}

} // namespace

Jobs tagIconJobs()
{
    // Shown at half this size.
    constexpr int side = 56;
    const std::vector<Badge> icons{{0x4E8F3A, drawLeafSymbol}, {0x8F5E36, drawOldVine}, {0xBE8E24, drawMedal},
                                   {0xC8386E, drawSparkles},   {0x7250B4, drawGem},     {0x2A84A0, drawMapPin}};
    Jobs jobs;
    for (const Badge& icon : icons) {
        // The number comes from the position in the list, so reordering the icons renames their
        // files.
        jobs.emplace_back(QString::asprintf("central/common/tq_img_icon_tag_%02zu.png", jobs.size() + 1),
                          [icon] { return paintBadge(icon, side); });
    }
    return jobs;
}

} // namespace tarvex::paint::atlases
