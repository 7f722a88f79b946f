/*
 * Blends and fades colours by their floating-point components, and wraps Qt's gradients as brushes
 * that can be passed straight to a fill.
 */
#include "painter/Colour.h"

#include <algorithm>
#include <cmath>

namespace tarvex::paint {

QColor mix(const QColor& from, const QColor& to, double amount)
{
    // std::lerp would extrapolate beyond its ends, so without the clamp an amount of 1.2 would
    // overshoot `to`.
    const float t = std::clamp(float(amount), 0.F, 1.F);
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), t), std::lerp(from.greenF(), to.greenF(), t),
                            std::lerp(from.blueF(), to.blueF(), t), std::lerp(from.alphaF(), to.alphaF(), t));
}

QColor faded(const QColor& colour, double opacity)
{
    QColor result = colour;
    result.setAlphaF(std::clamp(float(colour.alphaF() * opacity), 0.F, 1.F));
    return result;
}

QBrush linearGradient(QPointF from, QPointF to, const QGradientStops& stops)
{
    QLinearGradient gradient(from, to);
    gradient.setStops(stops);
    return gradient;
}

QBrush radialGradient(QPointF centre, double radius, const QGradientStops& stops)
{
    QRadialGradient gradient(centre, radius);
    gradient.setStops(stops);
    return gradient;
}

} // namespace tarvex::paint
