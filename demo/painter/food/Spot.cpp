/*
 * Carries a placement across the table and hands it, with the picture and the random source, to
 * the painting functions. Derived spots share both by pointer and must not outlive them. Adding,
 * dropping or reordering random draws changes what is painted afterwards.
 */
#include "painter/food/Spot.h"

#include "painter/food/Shapes.h"

#include <cmath>

namespace tarvex::paint::food {

Spot::Spot(QImage& picture, Random& random, const QTransform& placement)
    : m_picture(&picture)
    , m_random(&random)
    , m_placement(placement)
{}

Spot Spot::at(double x, double y, double angle, double scale) const
{
    // Scale and angle apply to what is painted, while x and y count in this spot's own units: at a
    // scale of 0.5, moving by 10 covers 5.
    return {*m_picture, *m_random, QTransform(m_placement).translate(x, y).rotate(angle).scale(scale, scale)};
}

Spot Spot::mirrored() const
{
    return {*m_picture, *m_random, QTransform(m_placement).scale(1, -1)};
}

void Spot::lay(const QPainterPath& shape, const Material& material, const Markings& markings) const
{
    // The random patch gives two equal shapes different noise.
    Relief(shape, material, m_placement, QPointF(16, 16) + within(9, 9), *m_picture).paint(markings);
}

void Spot::tint(const Markings& markings) const
{
    Canvas canvas(*m_picture);
    canvas.setTransform(m_placement);
    markings(canvas);
}

void Spot::each(std::initializer_list<Place> places, const Painting& paint) const
{
    for (const Place& place : places)
        paint(at(place.x, place.y, place.angle, place.scale));
}

void Spot::scatter(int count, double radiusX, double radiusY, const Painting& paint) const
{
    for (int i = 0; i < count; ++i) {
        const QPointF point = within(radiusX, radiusY);
        each({{point.x(), point.y(), jitter(180), random(0.75, 1.2)}}, paint);
    }
}

void Spot::heap(int count, double radius, const Painting& paint) const
{
    constexpr double goldenAngle = 137.508;
    // For 25 things in a radius of 50 the spacing is 10, and the outermost sits at 10 *
    // sqrt(24.4), about 49, before a stray of up to 5.
    const double spacing = radius / std::sqrt(count);
    const double start = jitter(180);
    for (int i = count - 1; i >= 0; --i) {
        const QPointF point = polar(spacing * std::sqrt(i + 0.4), start + i * goldenAngle) + within(1, 1) * spacing / 2;
        each({{point.x(), point.y(), jitter(180), random(0.88, 1.1)}}, paint);
    }
}

void Spot::ring(int count, double radius, const Painting& paint) const
{
    for (int i = 0; i < count; ++i)
        turned(360.0 * i / count).each({{radius * random(0.97, 1.03), 0, jitter(6), random(0.95, 1.05)}}, paint);
}

double Spot::random(double from, double to) const
{
    return m_random->between(from, to);
}

QRgb Spot::oneOf(std::initializer_list<QRgb> colours) const
{
    return m_random->pick(colours);
}

QPointF Spot::within(double radiusX, double radiusY) const
{
    const QPointF point = m_random->inDisc({}, 1);
    return {point.x() * radiusX, point.y() * radiusY};
}

} // namespace tarvex::paint::food
