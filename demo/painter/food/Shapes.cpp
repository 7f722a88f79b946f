/*
 * Builds outlines in millimetres and strokes flat marks onto a canvas. The rounder shapes only
 * compute points: blob(), fluted(), leafShape() and taper() hand them to outline(), which shares
 * one spline routine with curve(). band() and taper() turn an open line into a closed shape that
 * can be laid, and smear() builds its soft stroke from several calls of streak().
 */
#include "painter/food/Shapes.h"

#include <QtMath>

namespace tarvex::paint::food {

namespace {

/// A Catmull-Rom spline, for which the first and last points only steer.
QPainterPath splineBetweenEnds(const QList<QPointF>& points)
{
    QPainterPath path(points[1]);
    // A control point lies a sixth of the span between the neighbours away from its own point: for
    // 0, 6, 12 and 18, the stretch from 6 to 12 gets its controls at 8 and 10.
    for (int i = 1; i + 2 < points.size(); ++i) {
        path.cubicTo(points[i] + (points[i + 1] - points[i - 1]) / 6, points[i + 1] - (points[i + 2] - points[i]) / 6,
                     points[i + 1]);
    }
    // An outline that crosses itself, as a wide taper may on a tight bend, stays filled instead of
    // showing holes.
    path.setFillRule(Qt::WindingFill);
    return path;
}

} // namespace

QPainterPath disc(double radius)
{
    return oval(radius, radius);
}

QPainterPath oval(double radiusX, double radiusY)
{
    QPainterPath path;
    path.addEllipse(QPointF(), radiusX, radiusY);
    return path;
}

QPainterPath box(double width, double height, double corner)
{
    QPainterPath path;
    path.addRoundedRect(-width / 2, -height / 2, width, height, corner, corner);
    return path;
}

QPainterPath blob(const Spot& spot, double radiusX, double radiusY, double wobble, int lobes)
{
    QList<QPointF> points;
    for (int i = 0; i < lobes; ++i) {
        const QPointF point = polar(1 + spot.jitter(wobble), 360.0 * i / lobes);
        points.append({point.x() * radiusX, point.y() * radiusY});
    }
    return outline(points);
}

QPainterPath fluted(double radius, int flutes, double depth)
{
    QList<QPointF> points;
    for (int i = 0; i < 2 * flutes; ++i)
        points.append(polar(radius - i % 2 * depth, 180.0 * i / flutes));
    return outline(points);
}

QPainterPath leafShape(double length, double width, int teeth)
{
    // With 3 teeth there are 8 steps, and the even ones between the ends, 2, 4 and 6, become the
    // notches.
    const int steps = teeth > 0 ? 2 * teeth + 2 : 20;
    QList<QPointF> side;
    for (int i = 0; i <= steps; ++i) {
        const double along = double(i) / steps;
        const double notch = teeth > 0 && i % 2 == 0 ? 0.8 : 1;
        // The power below 1 pulls the widest point towards the origin, to about 38 percent of the
        // length.
        side.append({along * length, std::sin(M_PI * std::pow(along, 0.72)) * notch * width / 2});
    }
    QList<QPointF> points = side;
    for (int i = steps - 1; i > 0; --i)
        points.append({side[i].x(), -side[i].y()});
    return outline(points);
}

QPainterPath outline(const QList<QPointF>& points)
{
    // The last point in front and the first two behind carry the spline round the seam, so n
    // points give n segments and no kink.
    QPainterPath path = splineBetweenEnds(points.last(1) + points + points.first(2));
    path.closeSubpath();
    return path;
}

QPainterPath cut(const QList<QPointF>& corners, double rounding)
{
    QPainterPath path((corners.last() + corners.first()) / 2);
    for (int i = 0; i < corners.size(); ++i) {
        const auto towards = [&](qsizetype neighbour) {
            const QLineF side(corners[i], corners[neighbour % corners.size()]);
            // At most half of a side goes to one corner, so neighbouring corners cannot overlap:
            // on a side of 10, a rounding of 2 gives 0.2 and one of 8 gives 0.5.
            return side.pointAt(std::min(0.5, rounding / side.length()));
        };
        path.lineTo(towards(i + corners.size() - 1));
        path.quadTo(corners[i], towards(i + 1));
    }
    path.closeSubpath();
    return path;
}

QPainterPath curve(const QList<QPointF>& points)
{
    return splineBetweenEnds(points.first(1) + points + points.last(1));
}

QPainterPath band(const QPainterPath& line, double width)
{
    // The stroker's tolerances are meant for pixels, and a millimetre is several of them.
    constexpr double zoom = 10;
    const QPainterPathStroker stroker(QPen(Qt::black, width * zoom, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QTransform enlarge = QTransform::fromScale(zoom, zoom);
    return enlarge.inverted().map(stroker.createStroke(enlarge.map(line)));
}

QPainterPath taper(const QPainterPath& line, const QList<double>& widths)
{
    QList<QPointF> points;
    for (int i = 0; i < widths.size(); ++i) {
        // Needs at least two widths. One side is appended and the other prepended, so the list
        // runs once round the shape and outline() can close it.
        const double along = std::clamp(double(i) / (widths.size() - 1), 0.001, 0.999);
        const QPointF across = polar(widths[i] / 2, 90 - line.angleAtPercent(along));
        points.append(line.pointAtPercent(along) + across);
        points.prepend(line.pointAtPercent(along) - across);
    }
    return outline(points);
}

void streak(Canvas& canvas, const QPainterPath& line, double width, QRgb colour, double opacity)
{
    canvas.strokePath(line, QPen(faded(colour, opacity), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void smear(Canvas& canvas, const QPainterPath& line, double width, QRgb colour, double opacity)
{
    constexpr int coats = 7;
    // The coats narrow from 1.6 to 0.52 of the width while their opacity climbs from 0.1 to 0.46.
    // Overlaid at full opacity, they come to about 0.9 in the middle.
    for (int coat = 0; coat < coats; ++coat)
        streak(canvas, line, width * (1.6 - 0.18 * coat), colour, opacity * (0.1 + 0.06 * coat));
}

void stain(Canvas& canvas, QPointF centre, QSizeF radii, QRgb colour, double opacity)
{
    // A glow has all but faded well within its rim.
    constexpr double reach = 1.25;
    canvas.glow(centre, radii.width() * reach, radii.height() * reach, faded(colour, opacity));
}

void speckle(Canvas& canvas, const Spot& spot, int count, QSizeF radii, double size, QRgb colour)
{
    for (int i = 0; i < count; ++i) {
        const QPointF point = spot.within(radii.width(), radii.height());
        const double radius = size * spot.random(0.2, 0.6);
        canvas.setBrush(faded(colour, spot.random(0.45, 1)));
        canvas.drawEllipse(point, radius, radius * spot.random(0.6, 1.2));
    }
}

void grillMarks(Canvas& canvas, double reach, double spacing, double angle, double width)
{
    canvas.save();
    canvas.rotate(angle);
    // The bars fill a square with sides of 2 * reach, which holds the disc of that radius at any
    // angle. The spacing must be above 0 for the loop to end.
    for (double x = -reach; x <= reach; x += spacing) {
        const QPainterPath bar = curve({{x, -reach}, {x, reach}});
        smear(canvas, bar, width * 1.7, 0x6a2c0c, 0.4);
        smear(canvas, bar, width * 0.85, 0x1c0c06);
    }
    canvas.restore();
}

} // namespace tarvex::paint::food
