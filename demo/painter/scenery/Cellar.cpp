/*
 * Renders a vaulted cellar by marching a ray per pixel through a scene that exists only as
 * distance functions. cellar() steps along the ray until cellarDistance is almost zero, and
 * cellarLight then takes the surface's slope, shade and material from the same functions. A change
 * of shape thus carries over to the lighting. The visible lamps are painted on top afterwards,
 * projected with the same eye and focal length.
 */
#include "painter/scenery/Cellar.h"

#include "painter/Random.h"

#include <QVector2D>
#include <QtMath>

namespace tarvex::paint::scenery {

namespace {

// In metres: x across the aisle, y up from the floor, z along the aisle.
constexpr float vaultRadius = 2.7F;
constexpr float wallHeight = 1.1F;
constexpr float bayLength = 3.2F;
constexpr float caskSpacing = bayLength / 3;
constexpr float caskRadius = 0.5F;
constexpr float cellarLength = 8 * bayLength;
constexpr Light lampLight(1, 0.56F, 0.24F);

/// The offset from the nearest multiple of `period`.
float repeated(float value, float period)
{
    // Lies between minus and plus half a period, so one modelled cask or arch stands for a whole
    // row: 1.7 with period 1 gives 1.7 - 2 = -0.3.
    return value - period * float(qFloor(value / period + 0.5F));
}

/// A point as seen from the middle of the nearest cask, which lies with its head towards the aisle.
QVector3D fromCask(QVector3D point)
{
    // Taking the absolute x mirrors the casks, which puts a row on both sides of the aisle from
    // one formula.
    return {std::abs(point.x()) - 2.05F, point.y() - 0.62F, repeated(point.z(), caskSpacing)};
}

// The radius shrinks with the square of the way along the axis, from 0.5 in the middle to about
// 0.41 at the rim. The bulge makes the raw value grow faster than the true distance near the cask,
// so 0.9 shortens the step to keep rays from jumping through the wood.
float caskDistance(QVector3D point)
{
    const QVector3D offset = fromCask(point);
    const float fromAxis = QVector2D(offset.y(), offset.z()).length();
    // Within 0.37 of the axis the head sits 4 cm deeper, which leaves a raised rim around it.
    const float head = fromAxis < 0.37F ? 0.58F : 0.62F;
    return std::max(0.9F * (fromAxis - caskRadius + 0.24F * offset.x() * offset.x()), std::abs(offset.x()) - head);
}

float masonryDistance(QVector3D point)
{
    // Below wallHeight the second term is 0, so the walls stand upright at 2.7 m; above it they
    // close in a half circle whose crown is at 1.1 + 2.7 = 3.8 m.
    const float vault = vaultRadius - QVector2D(point.x(), std::max(0.F, point.y() - wallHeight)).length();
    // The larger of two distances keeps what both shapes share: a rib 0.3 m deep and 0.48 m wide
    // at each multiple of the bay length.
    const float arch = std::max(vault - 0.3F, std::abs(repeated(point.z(), bayLength)) - 0.24F);
    return std::min({vault, arch, point.y(), cellarLength - point.z()});
}

float cellarDistance(QVector3D point)
{
    return std::min(caskDistance(point), masonryDistance(point));
}

Light caskColour(QVector3D point)
{
    const QVector3D offset = fromCask(point);
    const double along = std::abs(offset.x());
    // The head is cut into flat boards by height, the barrel into staves by angle. A stave spans
    // 0.2 radians, about 10 cm at the widest point, and its whole number picks one shade for all
    // of it.
    const double stave = along > 0.57 ? offset.y() * 9 : std::atan2(offset.y(), offset.z()) * 5;
    const Light oak = Light(0.42, 0.22, 0.1) * (1 + 0.3 * noise(qFloor(stave), qFloor(point.z() / caskSpacing + 0.5)));
    const bool onHoop = std::abs(along - 0.51) < 0.045 || std::abs(along - 0.27) < 0.035;
    return onHoop ? Light(0.04, 0.04, 0.045) : oak;
}

Light masonryColour(QVector3D point)
{
    const bool onFloor = point.y() < 0.02;
    const double rise = point.y() - wallHeight;
    // Above the wall the height goes on as arc length, so courses keep their thickness around the
    // vault. Both branches give 0 at the wall's top, which avoids a jump there.
    const double round = rise < 0 ? rise : std::atan2(rise, std::abs(point.x())) * vaultRadius;
    const double course = onFloor ? point.z() * 1.4 : round * 6.5;
    // Half a brick is added per course, so the upright joints of neighbouring courses do not line
    // up.
    const double brick = (onFloor ? point.x() * 1.4 : point.z() * 2.4) + 0.5 * qFloor(course);
    // Both offsets are 0 in the middle of a brick and 0.5 at its edge; the larger one marks the
    // nearest joint.
    const double joint =
        ramp(0.38, 0.5, std::max(std::abs(repeated(course - 0.5, 1)), std::abs(repeated(brick - 0.5, 1))));
    const double wear = 1 + 0.28 * noise(qFloor(brick), qFloor(course)) + 0.3 * noise(brick / 3, course / 5, 4);
    return (onFloor ? Light(0.2, 0.17, 0.16) : Light(0.4, 0.26, 0.19)) * wear * (1 - 0.45 * joint);
}

QVector3D lampOfBay(int bay)
{
    return {0, 2.85F, (float(bay) + 0.5F) * bayLength};
}

Light cellarLight(QVector3D point)
{
    const float here = cellarDistance(point);
    const auto change = [&](QVector3D axis) { return cellarDistance(point + axis * 0.01F) - here; };
    // The distance grows fastest straight away from a surface, so its change over 1 cm along the
    // three axes points along the normal.
    const QVector3D normal = QVector3D(change({1, 0, 0}), change({0, 1, 0}), change({0, 0, 1})).normalized();
    // A step of 0.35 m off an open wall finds 0.35 m of room and gives 1. In a corner with 0.14 m
    // of room it gives 0.4, which darkens the gaps between casks.
    const double openness = std::clamp(cellarDistance(point + normal * 0.35F) / 0.35, 0.1, 1.0);

    double brightness = 0.008;
    const int bay = qFloor(point.z() / bayLength);
    // Five lamps around the point are enough as their light falls off quickly. The numbers may run
    // past either end of the cellar, so the first and last bays are lit like the others.
    for (int lamp = bay - 2; lamp <= bay + 2; ++lamp) {
        const QVector3D way = lampOfBay(lamp) - point;
        brightness += std::max(0.F, QVector3D::dotProduct(normal, way.normalized()))
                      / qPow(0.9 + way.lengthSquared() / 2, 1.6) * 0.8;
    }
    const Light colour = caskDistance(point) < masonryDistance(point) ? caskColour(point) * 1.6 : masonryColour(point);
    return colour * lampLight * brightness * openness * (0.5 + 5 * ramp(1, 13, point.z()));
}

} // namespace

Film cellar(QSize size)
{
    constexpr QVector3D eye(-0.2F, 1.45F, 0.3F);
    constexpr QPointF vanishingPoint(-0.3, 0.56);
    constexpr float focalLength = 0.95F;

    // Fewer rays are marched, at 0.6 of each side or 36 % of the pixels; the blur below hides the
    // enlargement.
    Film film(size * 0.6);
    film.shade(film.bounds(), [&](double x, double y, Light& light) {
        const QVector3D ray = QVector3D(x - vanishingPoint.x(), vanishingPoint.y() - y, focalLength).normalized();
        float travelled = 1;
        // The distance to the nearest surface is how far the ray may go without hitting anything,
        // and it stops within 2 mm. There is no limit on the steps: rays point down the cellar,
        // and the end wall in masonryDistance is what stops one that meets nothing else.
        for (float room = 1; room > 0.002F; travelled += room)
            room = cellarDistance(eye + ray * travelled);
        // Distant surfaces fade into a warm haze: at 16 m about 84 % of their own light is left.
        light = blend(lampLight * 0.6, cellarLight(eye + ray * travelled), std::exp(-qPow(travelled / 32, 2.5)));
    });
    film.defocus(0.0028);
    film = film.resized(size);
    // Lamps are added after the enlargement so that their discs stay crisp. Bay 1 has its lamp 4.5
    // m ahead and 1.4 m above the eye, so its scale is 0.21 and it lands at y = 0.56 - 0.30 =
    // 0.26. The lamp of bay 0 would be centred above the picture.
    for (int bay = 1; bay * bayLength < cellarLength; ++bay) {
        const QVector3D way = lampOfBay(bay) - eye;
        const double scale = focalLength / way.z();
        const QPointF place = vanishingPoint + QPointF(way.x(), -way.y()) * scale;
        film.addGlow(place, 0.3 * scale, 0.3 * scale, lampLight * 0.8);
        film.addDisc(place, 0.004 + 0.06 * scale, lampLight * 7, 0.3);
    }
    film.bloom(0.05, 0.15);
    return film;
}

} // namespace tarvex::paint::scenery
