#pragma once

#include <QPainterPath>
#include <QVector3D>

#include <vector>

namespace tarvex::paint::scenery {

/// A round vessel about one unit high. `side` is measured from its axis and `up` from its foot.
class Lathe {
public:
    /// A point on the vessel's front.
    struct Surface {
        /// From -1 at the left outline to 1 at the right one.
        double across;
        double radius;
        QVector3D normal;
        /// How far the point lies inside the outline; negative outside.
        double inset;
    };

    /// From the right half of the outline, drawn upwards.
    explicit Lathe(const QPainterPath& outline);

    double radiusAt(double up) const;
    Surface surfaceAt(double side, double up) const;

private:
    static constexpr int steps = 2000;

    double m_height;
    std::vector<double> m_radii;
};

/// A wine bottle with high shoulders.
Lathe bottleShape();

} // namespace tarvex::paint::scenery
