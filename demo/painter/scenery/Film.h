#pragma once

#include "painter/Ramp.h"

#include <QImage>
#include <QVector3D>

#include <algorithm>
#include <cmath>

namespace tarvex::paint::scenery {

/// Red, green and blue as amounts of light, which add up and may be far brighter than 1.
using Light = QVector3D;

/// The light of a colour as it is written for a screen.
Light lightOf(QRgb colour);

inline Light blend(Light from, Light to, double amount)
{
    return from + (to - from) * float(amount);
}

/// 1 at `offset` 0, and about a third at `width` to either side.
inline double bell(double offset, double width)
{
    const double t = offset / width;
    return std::abs(t) > 4 ? 0 : std::exp(float(-t * t));
}

/// A picture that gathers light as a camera does, so that lamps stay bright when they are blurred.
///
/// Lengths are in picture heights: y runs from 0 at the top to 1 at the bottom, and x is 0 in the middle. One scene
/// thus serves every size, and a narrower picture sees less of its sides.
class Film {
public:
    explicit Film(QSize size);

    QSize size() const { return m_image.size(); }
    QRectF bounds() const;
    /// The side of one pixel.
    double pixel() const { return m_pixel; }
    double xOf(int column) const { return (column + 0.5 - m_image.width() / 2.0) * m_pixel; }
    double yOf(int row) const { return (row + 0.5) * m_pixel; }

    Light& at(int column, int row);
    /// The light at any point; outside the picture, that of its edge.
    Light sample(double x, double y) const;

    /// The same view with other pixels. A soft scene is painted small and then enlarged.
    Film resized(QSize size) const;

    /// Calls `shader(x, y, light)` for every pixel within `area`, to change its light.
    template <typename Shader>
    void shade(const QRectF& area, Shader shader)
    {
        const QRect pixels = pixelsOf(area);
        for (int row = pixels.top(); row <= pixels.bottom(); ++row) {
            auto* line = reinterpret_cast<Pixel*>(m_image.scanLine(row));
            for (int column = pixels.left(); column <= pixels.right(); ++column)
                shader(xOf(column), yOf(row), line[column].light);
        }
    }

    void addGlow(QPointF centre, double radiusX, double radiusY, Light light);
    /// A small lamp far out of focus: an even disc with a slightly brighter rim. `softness` is a share of the radius.
    void addDisc(QPointF centre, double radius, Light light, double softness = 0.08);
    void defocus(double radius);
    /// Lets the bright parts spill `share` of their light over their surroundings.
    void bloom(double radius, double share);

    /// The finished picture, with its highlights rolled off, its corners dimmed by `vignette` and a fine grain.
    QImage develop(double exposure = 1, double vignette = 0.5) const;

private:
    struct Pixel {
        Light light;
        float padding;
    };

    QRect pixelsOf(const QRectF& area) const;

    QImage m_image;
    double m_pixel;
};

} // namespace tarvex::paint::scenery
