#pragma once

#include <QBrush>
#include <QColor>

namespace tarvex::paint {

/// `from` at 0, `to` at 1, opacity included.
QColor mix(const QColor& from, const QColor& to, double amount);

/// The colour with its opacity multiplied by `opacity`.
QColor faded(const QColor& colour, double opacity);

QBrush linearGradient(QPointF from, QPointF to, const QGradientStops& stops);
QBrush radialGradient(QPointF centre, double radius, const QGradientStops& stops);

} // namespace tarvex::paint
