#pragma once

#include "painter/Random.h"
#include "painter/food/Relief.h"

namespace tarvex::paint::food {

/// Where something goes, relative to a spot: millimetres to the right and down, and degrees clockwise.
struct Place {
    double x = 0;
    double y = 0;
    double angle = 0;
    double scale = 1;
};

/// A place on the table, with a direction and a size. Everything is painted around the origin of the spot that it is
/// given, so `lemonWedge(plate.at(60, -20, 45))` says all about where that lemon lies.
class Spot {
public:
    using Painting = std::function<void(const Spot&)>;

    /// `picture` is premultiplied ARGB.
    Spot(QImage& picture, Random& random, const QTransform& placement);

    Spot at(double x, double y, double angle = 0, double scale = 1) const;
    Spot turned(double angle) const { return at(0, 0, angle); }
    Spot scaled(double scale) const { return at(0, 0, 0, scale); }
    Spot mirrored() const;

    /// Lays a shape on whatever is already there.
    void lay(const QPainterPath& shape, const Material& material, const Markings& markings = {}) const;
    /// Paints without relief or shadow: dust, seasoning, reflections.
    void tint(const Markings& markings) const;

    void each(std::initializer_list<Place> places, const Painting& paint) const;
    /// Drops things at random within an ellipse.
    void scatter(int count, double radiusX, double radiusY, const Painting& paint) const;
    /// Covers a disc evenly from the rim inwards, so that the middle lies on top.
    void heap(int count, double radius, const Painting& paint) const;
    /// Sets things around a circle, with their x axes pointing outwards.
    void ring(int count, double radius, const Painting& paint) const;

    double random(double from, double to) const;
    double jitter(double reach) const { return random(-reach, reach); }
    QRgb oneOf(std::initializer_list<QRgb> colours) const;
    /// A random point of the ellipse.
    QPointF within(double radiusX, double radiusY) const;

private:
    QImage* m_picture;
    Random* m_random;
    QTransform m_placement;
};

} // namespace tarvex::paint::food
