/*
 * Computes points and outlines of simple figures in Qt's coordinates, where y grows downwards.
 */
#include "painter/Figures.h"

#include <QtMath>

namespace tarvex::paint {

QPointF polar(double radius, double degrees)
{
    return radius * QPointF(std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees)));
}

QPainterPath pointedLeaf(QPointF stalk, QPointF tip, double width)
{
    // QLineF counts angles anticlockwise and polar clockwise, hence the minus; the 90 degrees turn
    // the bulge square to the leaf's axis.
    const QPointF bulge = polar(width, -QLineF(stalk, tip).angle() - 90);
    const QPointF middle = stalk * 0.55 + tip * 0.45;
    QPainterPath leaf(stalk);
    leaf.quadTo(middle + bulge, tip);
    leaf.quadTo(middle - bulge, stalk);
    return leaf;
}

QPolygonF starPolygon(QPointF centre, int points, double outer, double inner)
{
    QPolygonF star;
    // Even corners lie on `outer`, and the -90 points the first one up.
    for (int corner = 0; corner < 2 * points; ++corner)
        star << centre + polar(corner % 2 ? inner : outer, corner * 180.0 / points - 90);
    return star;
}

} // namespace tarvex::paint
