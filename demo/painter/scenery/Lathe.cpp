/*
 * Turns a drawn half outline into a table of radii by height, from which points on the round
 * surface are worked out. The constructor fills the table once; radiusAt reads between its
 * entries, and surfaceAt builds position, normal and edge distance on top of that.
 */
#include "painter/scenery/Lathe.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tarvex::paint::scenery {

// The outline must be one line that starts at height 0, keeps rising and ends at the top, because
// the height is taken from its last point.
Lathe::Lathe(const QPainterPath& outline)
    : m_height(outline.currentPosition().y())
{
    // Qt flattens curves to about half a unit, so the outline is enlarged first.
    constexpr double fineness = 100000;
    const QPolygonF points = outline.toSubpathPolygons(QTransform::fromScale(fineness, fineness)).first();
    auto next = points.begin() + 1;
    for (int step = 0; step <= steps; ++step) {
        const double up = m_height * fineness * step / steps;
        // Heights grow from step to step, so the search goes on from the last segment instead of
        // starting over.
        while (next->y() < up && next + 1 != points.end())
            ++next;
        const QPointF from = *(next - 1);
        m_radii.push_back(std::lerp(from.x(), next->x(), (up - from.y()) / (next->y() - from.y())) / fineness);
    }
}

double Lathe::radiusAt(double up) const
{
    // Heights beyond either end take the end's radius. Stopping just short of the last step keeps
    // the entry after it within the table.
    const double step = std::clamp(up / m_height * steps, 0.0, steps - 0.001);
    return std::lerp(m_radii[int(step)], m_radii[int(step) + 1], step - int(step));
}

Lathe::Surface Lathe::surfaceAt(double side, double up) const
{
    constexpr double reach = 0.002;
    const double radius = radiusAt(up);
    // The change of radius per unit of height, taken over both sides of the point.
    const double slope = (radiusAt(up + reach) - radiusAt(up - reach)) / (2 * reach);
    const double across = std::clamp(side / radius, -1.0, 1.0);
    // On a round section, 0.6 of the way to the edge faces the viewer by 0.8. A vessel that widens
    // upwards has its normal tipped down. The inset divides the sideways gap by the slope's length
    // to get the distance square to the outline: at slope 1, a gap of 0.01 is about 0.007.
    return {across, radius, QVector3D(across, -slope, std::sqrt(1 - across * across)).normalized(),
            (radius - std::abs(side)) / std::sqrt(1 + slope * slope)};
}

Lathe bottleShape()
{
    // Points are radius and height, from foot to lip. The body widens slightly up to 0.57, and the
    // shoulder runs into the neck at 0.77.
    QPainterPath outline({0.108, 0});
    outline.quadTo(0.126, 0.002, 0.126, 0.03);
    outline.lineTo(0.13, 0.57);
    outline.cubicTo(0.13, 0.68, 0.052, 0.68, 0.048, 0.77);
    outline.lineTo(0.0445, 0.945);
    outline.quadTo(0.0495, 0.947, 0.0495, 0.954);
    outline.lineTo(0.0495, 0.982);
    outline.quadTo(0.0495, 0.987, 0.046, 0.989);
    outline.quadTo(0.047, 0.999, 0.04, 1);
    return Lathe(outline);
}

} // namespace tarvex::paint::scenery
