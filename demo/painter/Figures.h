#pragma once

#include <QPainterPath>
#include <QPolygonF>

namespace tarvex::paint {

/// The point at `radius` from the origin, `degrees` clockwise from the x axis.
QPointF polar(double radius, double degrees);

/// A pointed leaf from its stalk to its tip.
QPainterPath pointedLeaf(QPointF stalk, QPointF tip, double width);

QPolygonF starPolygon(QPointF centre, int points, double outer, double inner);

} // namespace tarvex::paint
