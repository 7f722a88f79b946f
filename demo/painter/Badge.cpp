/*
 * Paints a round badge in units of its own, 56 to a side with the origin in the middle, so that a
 * symbol is drawn the same way for every size.
 */
#include "painter/Badge.h"

#include "painter/Colour.h"
#include "painter/Figures.h"

namespace tarvex::paint {

QImage paintBadge(const Badge& badge, int side)
{
    QImage image = blankImage({side, side});
    Canvas canvas(image);
    canvas.translate(side / 2.0, side / 2.0);
    // At a side of 112 a unit is 2 pixels, and the disc's radius of 27 units leaves a rim of 2
    // pixels free.
    canvas.scale(side / 56.0, side / 56.0);
    canvas.setBrush(linearGradient({0, -27}, {0, 27}, {{0, badge.colour.lighter(112)}, {1, badge.colour.darker(112)}}));
    canvas.drawEllipse(QPointF(), 27, 27);
    canvas.setPen(QPen(badge.colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    canvas.setBrush(Qt::white);
    badge.drawSymbol(canvas);
    return image;
}

void drawLeafSymbol(Canvas& canvas)
{
    canvas.drawPath(pointedLeaf({-12, 12}, {14, -14}, 23));
    canvas.drawLine(QPointF(-9, 9), QPointF(5, -5));
    // The stalk runs from the leaf out over the coloured disc, so it needs white in place of the
    // disc's colour.
    canvas.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    canvas.drawLine(QPointF(-10, 10), QPointF(-14, 14));
}

} // namespace tarvex::paint
