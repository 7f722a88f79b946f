#pragma once

#include "painter/Canvas.h"

#include <vector>

namespace tarvex::paint::drinks {

/// How a surface answers the studio's lights: a tall window on the left and a rim light on either side.
struct Material {
    enum class Finish {
        Clear,  ///< Light comes through it, and gathers on the side away from the window.
        Opaque, ///< Brightest where it faces the window.
        Metal,  ///< Broad bands of light and dark.
    };

    Finish finish = Finish::Opaque;
    QColor light;
    QColor dark;
    /// How strongly the lights are mirrored, from 0 to 1.
    double gloss = 0;

    /// Colourless glass, with edges that show on a dark ground as on a light one.
    static Material crystal();
    static Material liquid(const QColor& colour);
    static Material foil(const QColor& colour);
};

/// A shape turned about an upright axis, seen from a little above. Its measures are millimetres; it is drawn with
/// the middle of its foot at the origin.
class Vessel {
public:
    struct Knot {
        double height;
        double radius;
    };

    /// A smooth outline through `knots`, which rise. A level circle looks `tilt` times as high as wide.
    Vessel(std::vector<Knot> knots, double tilt);

    double bottom() const { return m_knots.front().height; }
    double top() const { return m_knots.back().height; }
    double radius(double height) const;
    double widest() const;

    /// The same shape with every radius larger by `amount`: a sleeve around it or, when negative, its hollow.
    Vessel grown(double amount) const;

    /// The level circle at `height`.
    QRectF ring(double height) const;
    /// The half of that circle which faces the eye, from left to right.
    QPainterPath frontArc(double height) const;
    /// The wall that faces the eye between two heights.
    QPainterPath wall(double from, double to) const;
    /// That wall together with the circle on top of it.
    QPainterPath solid(double from, double to) const;

    /// Fills `area`, a part of this shape, with the light and shade that the shape has there.
    void shade(Canvas& canvas, const QPainterPath& area, const Material& material) const;

    /// Glues `sheet` around the front between two heights. It should be `sheetWidth(from)` wide.
    void wrap(Canvas& canvas, const QImage& sheet, double from, double to) const;
    double sheetWidth(double height) const;

private:
    double slopeAtKnot(size_t index) const;
    QPainterPath outline(double from, double to, double topSweep) const;

    std::vector<Knot> m_knots;
    double m_tilt;
};

/// The colour of the light that gathers inside a drink.
QColor glowOf(const QColor& drink);

/// The shadow that something with a foot of `radius` casts on the table around the origin.
void paintFootShadow(Canvas& canvas, double radius, double strength);

} // namespace tarvex::paint::drinks
