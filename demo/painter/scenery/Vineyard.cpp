/*
 * Paints a landscape by casting a height field into the picture, one column at a time. The sky is
 * laid down first, the land covers it from near to far and records its distance at each pixel, and
 * the trees are then tested against those distances. Glow and bloom come last, over everything.
 * Land is computed in metres and brought into the picture by one perspective formula, and the same
 * haze colours both sky and distance, so that they merge.
 */
#include "painter/scenery/Vineyard.h"

#include "painter/Random.h"

#include <QtMath>

namespace tarvex::paint::scenery {

namespace {

// The land is measured in metres: east to the right, north away from the eye.
constexpr double horizon = 0.565;
// In picture units like the horizon. They grow downwards, so the smaller value stands higher.
constexpr double sunY = 0.506;
constexpr double eyeHeight = 75;
constexpr double focalLength = 1.5;
constexpr double nearest = 120;
constexpr double furthest = 16000;

double groundHeight(double east, double north)
{
    const double hills = 34 * noise(east / 260 + north / 900 + 3.3, north / 210, 14)
                         + 9 * noise(east / 110, north / 120 + east / 300, 5);
    // The last ramp below is 0 up to 1500 m, so the mountain noise is left out there without
    // changing the result.
    const double mountains = north < 1500 ? 0 : 0.55 + fractalNoise(east / 1500 + 7, north / 1300, 5, 23);
    // Mountains grow with distance because perspective divides by it again. At 9000 m a mountain
    // value of 0.55 gives 0.55 * 9000 * 0.036, about 178 m.
    return hills * (1 + ramp(500, 2500, north)) + mountains * north * 0.036 * ramp(1500, 9000, north);
}

/// What grows at one spot.
struct Crop {
    /// From 0 between the rows to 1 on top of a vine.
    double leaf = 0;
    /// Differs from field to field, from -1 to 1.
    double ripeness = 0;
};

Crop cropAt(double east, double north)
{
    // The whole parts of across and along name a field, and the fractions tell the place within
    // it. The noise bends the borders.
    const double across = (east + north * 0.35) / 170 + 0.25 * noise(east / 200, north / 200, 3) + 0.45;
    const double along = (north - east * 0.3) / 190;
    // Only the field's number goes in, so a whole field shares one ripeness.
    const double ripeness = noise(qFloor(across), qFloor(along), 8);
    // 0 on a border and 0.5 midway: 3.2 gives 0.2, and 3.9 gives 0.1.
    const auto fromEdge = [](double value) { return 0.5 - std::abs(value - qFloor(value) - 0.5); };
    // Leaves a bare strip along the borders, and lets the rows fade out from 700 to 1700 m while
    // an even cover takes their place.
    const double planted = ramp(0.012, 0.03, std::min(fromEdge(across), fromEdge(along))) * ramp(1700, 700, north);
    if (planted == 0)
        return {0.25 * ramp(700, 1700, north), ripeness};

    const double slant = 0.55 * noise(qFloor(across), qFloor(along), 31);
    // Rows lie 4.6 m apart in the east, and the slant turns them differently from field to field.
    const double row = ramp(0.14, 0.42, fromEdge((east + north * slant) / 4.6));
    const double leaf = row * (0.8 + 0.3 * noise(east * 0.9, north * 0.5, 2));
    return {std::lerp(0.25 * ramp(700, 1700, north), leaf, planted), ripeness};
}

// Holds the film and the distances that belong to it while one picture is painted.
class Evening {
public:
    Evening(QSize size, double sunX)
        : m_film(size)
        , m_distances(size.width() * size.height(), furthest)
        , m_sunX(sunX)
    {}

    Film paint()
    {
        // Must come before the land, which simply replaces the sky where it rises.
        m_film.shade(m_film.bounds().adjusted(0, 0, 0, horizon - 0.98),
                     [this](double x, double y, Light& light) { light = sky(x, y); });
        for (int column = 0; column < m_film.size().width(); ++column)
            paintLand(column);
        // Needs the distances of all columns, since a tree spreads over several of them.
        plantTrees();
        m_film.addGlow({m_sunX, sunY}, 0.2, 0.15, {0.5, 0.17, 0.03});
        m_film.bloom(0.035, 0.1);
        return m_film;
    }

private:
    /// The colour of the air along the horizon, which also fills the valleys.
    Light haze(double x) const
    {
        // A wide and a narrow bell around the sun's x make the air warmest beneath it.
        return Light(0.2, 0.095, 0.115) + Light(0.5, 0.15, 0.01) * bell(x - m_sunX, 0.62)
               + Light(0.6, 0.27, 0.04) * bell(x - m_sunX, 0.22);
    }

    Light sky(double x, double y) const
    {
        // Stays 0 from slightly above the horizon downwards, so the sky ends in an even band.
        const double height = std::max(0.0, horizon - 0.04 - y);
        const double fromSun = QVector3D(x - m_sunX, y - sunY, 0).length();
        Light light = blend({0.035, 0.026, 0.062}, {0.006, 0.009, 0.028}, ramp(0.05, 0.58, height));
        // The three channels fade at different rates, so the hue shifts with height.
        light += haze(x) * Light(std::exp(-height / 0.085), std::exp(-height / 0.075), std::exp(-height / 0.1)) * 1.7;
        light += Light(5, 2.6, 0.7) * std::exp(-fromSun / 0.03) + Light(22, 15, 6) * ramp(0.021, 0.016, fromSun);

        // The clouds lie on a ceiling, so they narrow to streaks towards the horizon.
        const double away = 1 / (height + 0.11);
        // Falls from about 9.1 at height 0 to 1.6 at height 0.5.
        const double u = x * away * 0.75 + away * 0.35;
        const double v = away * 2.6 + x * 0.9;
        const double density = fractalNoise(u, v + 0.35 * noise(u * 2, v, 9), 6, 41);
        const double cover = ramp(0.02, 0.55, density) * ramp(0, 0.05, height) * (0.25 + 0.75 * ramp(-0.35, 0.45, x));
        const Light lit = haze(x) * Light(1.25, 0.85, 1) * 1.6 * std::exp(-height / 0.15);
        // Thin cloud takes the lit colour, and dense cloud turns to a darker mix with the sky
        // behind it.
        return blend(light, blend(lit, light * 0.55 + lit * 0.2, ramp(0.25, 0.7, density)), cover * 0.85);
    }

    Light throughHaze(Light light, double x, double north, double height) const
    {
        const double valleyMist = ramp(30, -45, height) * ramp(350, 1300, north);
        // The share of the land's own light that arrives. Without mist it is exp(-1), about 0.37,
        // at 5200 m.
        const double clear = std::exp(-std::pow(north / 5200, 1.15) - 0.3 * valleyMist);
        return blend(haze(x) * blend({0.62, 0.75, 1}, {0.85, 0.85, 0.95}, 1 - clear), light, clear);
    }

    Light landLight(double x, double north, double ground, const Crop& crop) const
    {
        const double east = x * north / focalLength;
        // Positive where the land falls away to the north-east, the side taken to face the light.
        const double towardsSun = (ground - groundHeight(east + 9, north + 9)) / 12;
        const double sunlit = ramp(-0.2, 0.12, towardsSun) * ramp(-30, 15, ground) * (0.3 + bell(x - m_sunX, 0.6));
        const Light leaves = blend({0.13, 0.13, 0.016}, {0.26, 0.13, 0.014}, 0.5 + 0.5 * crop.ripeness);
        // The cube deepens the gaps between the rows: a leaf of 0.5 counts as only 0.125.
        const Light light = Light(0.007, 0.008, 0.007) + leaves * (0.05 + 0.95 * sunlit) * (0.09 + qPow(crop.leaf, 3));
        return throughHaze(light, x, north, ground);
    }

    /// Walks away from the eye, and fills the column upwards with whatever rises above the land before it.
    void paintLand(int column)
    {
        constexpr double vineHeight = 1.9;
        const double x = m_film.xOf(column);
        int row = m_film.size().height() - 1;
        // Steps grow with distance, from about 0.26 m at 120 m. They stay finer up to 1200 m,
        // where single rows have to be caught.
        for (double north = nearest; north < furthest; north *= north < 1200 ? 1.0022 : 1.008) {
            const double east = x * north / focalLength;
            const double ground = groundHeight(east, north);
            // A quick test with a generous height, which spares hidden ground the costlier look at
            // its crop.
            if (pictureY(ground + 2 * vineHeight, north) > m_film.yOf(row))
                continue;
            const Crop crop = cropAt(east, north);
            const double top = pictureY(ground + vineHeight * crop.leaf, north);
            if (top > m_film.yOf(row))
                continue;
            const Light light = landLight(x, north, ground, crop);
            // The row is kept between steps and only moves up, so nearer land is never overwritten
            // by land behind it.
            for (; row > 0 && m_film.yOf(row) >= top; --row) {
                m_film.at(column, row) = light;
                m_distances[row * m_film.size().width() + column] = north;
            }
        }
    }

    void plantTrees()
    {
        // A fixed seed plants the same trees for every picture.
        Random random(12);
        for (int group = 0; group < 46; ++group) {
            // Runs from 430 to 2580 m and favours the near end: a draw of 0.5 gives about 1053 m.
            const double north = 430 * std::pow(6, random.unit());
            const QPointF start(random.between(-0.58, 0.58) * north, north);
            // Braces fix the order of the two draws, which parentheses would leave open.
            const QPointF step{random.between(7, 11), random.between(-5, 5)};
            const bool cypresses = random.chance(0.5);
            for (int tree = 2 + random.below(6); tree > 0; --tree) {
                const double height = cypresses ? random.between(12, 19) : random.between(5, 9);
                plantTree(random.inDisc(start + step * tree, 3), height, height * (cypresses ? 0.115 : 0.7));
            }
        }
    }

    void plantTree(QPointF place, double height, double radius)
    {
        const double north = place.y();
        const double scale = focalLength / north;
        const double ground = groundHeight(place.x(), north);
        const QPointF foot(place.x() * scale, pictureY(ground, north));
        const Light foliage = throughHaze({0.004, 0.006, 0.004}, foot.x(), north, ground + height);
        const double bluntness = radius > height / 2 ? 0.45 : 0.75;
        // Wider than the radius by 1.3, as the noise can push the outline out by a quarter.
        const QRectF area(foot - QPointF(1.3 * radius, height) * scale, QSizeF(2.6 * radius, height) * scale);
        m_film.shade(area, [&](double x, double y, Light& light) {
            const int width = m_film.size().width();
            // Skips pixels where nearer land stands in front. The 15 m of slack keep the ground
            // around the foot from hiding its own tree.
            if (m_distances[int(y / m_film.pixel()) * width + int(x / m_film.pixel() + width / 2.0)] < north - 15)
                return;
            const double up = std::clamp((foot.y() - y) / scale / height, 0.0, 1.0);
            // The sine starts at 0.59 at the foot, peaks at 0.375 of the height and closes to 0 at
            // the tip.
            const double outline = radius * std::pow(std::sin(M_PI * (0.2 + 0.8 * up)), bluntness)
                                   * (1 + 0.25 * noise(x / scale * 0.8, y / scale * 0.8));
            light = blend(light, foliage, ramp(0, m_film.pixel(), outline * scale - std::abs(x - foot.x())));
        });
    }

    // Ground at height 0 and 1500 m away lies at 0.565 + 75 * 1.5 / 1500 = 0.64. Anything at eye
    // height falls on the horizon.
    static double pictureY(double height, double north) { return horizon + (eyeHeight - height) * focalLength / north; }

    Film m_film;
    /// How far away the land is at each pixel, so that a hill can hide the trees behind it.
    std::vector<float> m_distances;
    double m_sunX;
};

} // namespace

Film vineyardAtDusk(QSize size, double sunX)
{
    return Evening(size, sunX).paint();
}

} // namespace tarvex::paint::scenery
