/*
 * Composes the dark interiors as films, from back to front. Most start from a small, cloudy base
 * to which glows, lamps, bottles or stills are added, and the bar starts from a lit wall instead.
 * The order matters: table tops mirror what is already on the film, a defocus softens only what
 * was painted before it, and bloom comes last where it is used. Positions are in the film's own
 * measures and not in pixels, so they stay valid when a film is resized halfway through.
 */
#include "painter/scenery/Rooms.h"

#include "painter/Random.h"
#include "painter/scenery/Lathe.h"
#include "painter/scenery/StillLife.h"

#include <QtMath>

namespace tarvex::paint::scenery {

namespace {

/// Darkness with slow clouds of the mood's colours in it.
Film murk(QSize size, const Mood& mood, double brightness, int seed)
{
    // The clouds have no fine detail, so a sixteenth of the pixels is enough before enlarging.
    Film film(size / 4);
    film.shade(film.bounds(), [&](double x, double y, Light& light) {
        // Leans from 0.45 towards the accent at the upper right to 0.95 at the lower left.
        const Light colour = blend(mood.main, mood.accent, 0.45 + 0.5 * ramp(-0.3, 1.1, y - 0.4 * x));
        const double cloud = 1 + 0.45 * noise(x * 2 + y, y * 2 - x, seed);
        light = Light(0.002, 0.0016, 0.0022) + colour * brightness * cloud;
    });
    return film.resized(size);
}

/// Lamps at several depths along a line: the nearer ones are fewer, larger and fainter.
void scatterLamps(Film& film, const Mood& mood, QLineF line, double spread, double brightness, Random& random)
{
    struct Depth {
        int count;
        double radius;
        double brightness;
        double softness;
    };
    // Each depth's brightness multiplies the one passed in, so the caller scales all four layers
    // together.
    for (const Depth& depth :
         {Depth{10, 0.11, 0.08, 0.4}, {26, 0.052, 0.22, 0.13}, {34, 0.03, 0.6, 0.16}, {40, 0.014, 1.3, 0.4}}) {
        for (int lamp = 0; lamp < depth.count; ++lamp) {
            const QPointF onLine = line.pointAt(random.unit());
            const QPointF place = onLine + QPointF(0, random.spread(spread));
            const double radius = depth.radius * random.between(0.8, 1.15);
            // The fourth power keeps most lamps near the main colour: a draw of 0.5 moves only
            // 0.05 of the way to the accent.
            const Light colour = blend(mood.main, mood.accent, 0.8 * qPow(random.unit(), 4));
            // The fifth power makes bright lamps rare: a draw of 0.5 gives about 0.07, and a draw
            // of 1 gives 1.04.
            const Light light = colour * brightness * depth.brightness * (0.04 + qPow(random.unit(), 5));
            film.addDisc(place, radius, light, depth.softness);
            film.addGlow(place, 2 * radius, 2 * radius, light * 0.1);
        }
    }
}

/// Stands a bottle that lets the light behind it through in its own colour.
void addLitBottle(Film& film, QPointF foot, QSizeF stretch, Light tint, double labelHeight)
{
    // Built once and shared by all the bottles; `stretch` gives each its own proportions.
    static const Lathe shape = bottleShape();
    const QRectF area(foot.x() - 0.14 * stretch.width(), foot.y() - stretch.height(), 0.28 * stretch.width(),
                      stretch.height());
    film.shade(area, [&](double x, double y, Light& light) {
        const double up = (foot.y() - y) / stretch.height();
        const Lathe::Surface surface = shape.surfaceAt((x - foot.x()) / stretch.width(), up);
        // A negative inset lies outside the outline, where the wall has to stay as it is.
        if (surface.inset < 0)
            return;
        // The top of the bottle is almost opaque. The label blocks most of the light but adds some
        // of its own, and the rest of the glass multiplies the light behind it, so a bottle before
        // a dark wall stays dark.
        if (up > 0.86)
            light *= 0.05F;
        else if (std::abs(up - 0.32) < labelHeight / 2)
            light = light * tint * 0.12 + Light(0.05, 0.036, 0.024) * labelHeight * (1.2 - surface.across);
        else
            light *= tint * (0.1 + 1.7 * bell(surface.across - 0.15, 0.5));
    });
}

Lathe stillShape()
{
    // Half of the profile, with x as the radius and y as the height: a wide pot, a thin collar
    // near 0.4, a bulge above it and a long neck that ends at 1.3.
    QPainterPath outline({0.3, 0});
    outline.cubicTo(0.36, 0.1, 0.35, 0.22, 0.24, 0.31);
    outline.quadTo(0.17, 0.365, 0.1, 0.39);
    outline.lineTo(0.108, 0.394);
    outline.lineTo(0.108, 0.406);
    outline.lineTo(0.095, 0.41);
    outline.cubicTo(0.16, 0.45, 0.155, 0.52, 0.1, 0.565);
    outline.cubicTo(0.06, 0.6, 0.045, 0.8, 0.035, 1.3);
    return Lathe(outline);
}

Light copperLight(QVector3D normal)
{
    // Fades the reflections out where the surface tilts strongly up or down, so that they stay on
    // the flanks.
    const double upright = ramp(-0.75, 0.1, normal.y()) * ramp(1, 0.75, normal.y());
    const double sheen = 0.02 + 0.3 * bell(normal.x() + 0.45, 0.42) * upright + 0.3 * bell(normal.x() - 0.86, 0.13);
    const double gleam = bell(normal.x() + 0.5, 0.09) * upright;
    return Light(0.85, 0.24, 0.085) * sheen + Light(1.7, 0.85, 0.45) * gleam * gleam;
}

} // namespace

Film distantLights(QSize size, const Mood& mood, int seed)
{
    Film film = murk(size, mood, 0.016, seed);
    Random random(seed);
    film.addGlow({-0.35, 0.55}, 0.5, 0.28, mood.main * 0.08);
    // Both bands draw from the same generator, so swapping these calls or adding a draw between
    // them rearranges the lamps.
    scatterLamps(film, mood, {-0.85, 0.66, 0.85, 0.25}, 0.36, 2.6, random);
    scatterLamps(film, mood, {-0.85, 0.3, 0.3, 0.6}, 0.4, 0.7, random);
    return film;
}

Film quietRoom(QSize size, const Mood& mood)
{
    Film film = murk(size, mood, 0.014, 6);
    Random random(21);
    film.addGlow({0.25, -0.02}, 0.6, 0.2, mood.main * 0.1);
    film.addGlow({-0.4, 1.02}, 0.6, 0.2, mood.accent * 0.08);
    // One band hugs the top and a much dimmer one the bottom, which keeps the middle calm.
    scatterLamps(film, mood, {-0.85, 0.17, 0.85, 0.09}, 0.19, 1.3, random);
    scatterLamps(film, mood, {-0.85, 0.94, 0.85, 0.9}, 0.13, 0.3, random);
    return film;
}

Film backBar(QSize size, const Mood& mood, int seed)
{
    constexpr double shelfSpacing = 0.36;
    constexpr double topShelf = 0.06;
    constexpr Light tints[]{{1, 0.45, 0.08},    {0.9, 0.28, 0.03}, {0.9, 0.85, 0.8},  {0.06, 0.14, 0.04},
                            {0.45, 0.04, 0.02}, {1.1, 0.7, 0.2},   {0.04, 0.02, 0.01}};
    Film film(size / 2);
    film.shade(film.bounds(), [&](double x, double y, Light& light) {
        const double shelves = (topShelf - y) / shelfSpacing;
        // The height above the nearest shelf below, as a share of the spacing: y = 0.24 gives
        // shelves = -0.5 and so 0.5. Rounding down, not towards zero, keeps it positive below the
        // top shelf.
        const double aboveShelf = shelves - qFloor(shelves);
        // The last 7% under the next shelf is the dark board; elsewhere the glow rises from the
        // shelf and fades with height.
        const double glow = aboveShelf > 0.93 ? 0.004 : 0.02 + 1.3 * std::exp(-aboveShelf * 4.2);
        light = blend(mood.main, mood.accent, ramp(-0.3, 0.6, x)) * glow * (0.25 + bell(x + 0.3, 0.6));
    });

    Random random(seed);
    std::vector<QPointF> shoulders;
    for (int shelf = 0; shelf < 3; ++shelf) {
        QPointF foot(film.bounds().left(), topShelf + shelf * shelfSpacing);
        while (foot.x() < film.bounds().right()) {
            // At most 0.3 high, so a bottle fits under the next shelf, 0.36 above. Its painted
            // width, up to 0.1, can exceed the step to the next foot, so neighbours may overlap.
            const QSizeF stretch{random.between(0.24, 0.36), random.between(0.21, 0.3)};
            const Light tint = random.pick(tints);
            addLitBottle(film, foot, stretch, tint, random.between(0.1, 0.4));
            // Remembered for the highlights, which are added only after the blur.
            shoulders.push_back(foot - QPointF(0.012, 0.66 * stretch.height()));
            foot.rx() += random.between(0.085, 0.115);
        }
    }
    // Has to follow the bottles, since the table picks up its gleam from the film as it stands.
    addTable(film, 0.85);
    film.defocus(0.0075);
    film = film.resized(size);
    // Added at full size after the defocus, so these sparks keep their outline while the bottles
    // are soft.
    for (const QPointF shoulder : shoulders)
        film.addDisc(shoulder, 0.014, mood.main * 0.3 * qPow(random.unit(), 4), 0.6);
    film.bloom(0.05, 0.2);
    return film;
}

Film stillHouse(QSize size)
{
    const Lathe shape = stillShape();
    Film film = murk(size, {{1, 0.45, 0.2}, {0.5, 0.35, 0.35}}, 0.012, 3);
    film.addGlow({0, 0.25}, 0.5, 0.4, {0.1, 0.045, 0.018});
    // From the furthest to the nearest; each new one throws those behind it further out of focus.
    for (const QVector3D still : {QVector3D(0.66, 0.86, 0.68), {0.22, 0.95, 0.9}, {-0.45, 1.1, 1.3}}) {
        // Runs before each still is painted, so the furthest is blurred by all the later rounds
        // and the nearest only by the final, slight defocus.
        film.defocus(0.005);
        film.shade(film.bounds(), [&](double x, double y, Light& light) {
            const double up = (still.y() - y) / still.z();
            const Lathe::Surface surface = shape.surfaceAt((x - still.x()) / still.z(), up);
            if (surface.inset < 0)
                return;
            // Distance round the surface instead of across the picture, so the hammer marks crowd
            // together towards the sides as they would on a real curve.
            const double round = std::asin(surface.across) * surface.radius * 95;
            const QVector3D dent(noise(round, up * 110), noise(round, up * 110, 1), 0);
            const Light copper = copperLight(surface.normal + dent * 0.045F) * (1 + 0.25 * noise(round / 9, up * 5, 2));
            // Larger, nearer stills are brighter; each darkens towards its foot, and the inset
            // softens the outline.
            light = blend(light, copper * still.z() * ramp(-0.12, 0.25, up), ramp(0, 0.002, surface.inset));
        });
    }
    film.defocus(0.0016);
    film.bloom(0.05, 0.18);
    return film;
}

Film cafe(QSize size)
{
    constexpr Mood lamps{{1, 0.46, 0.13}, {1, 0.62, 0.3}};
    Film film = murk(size / 2, {{1, 0.42, 0.14}, {0.7, 0.27, 0.11}}, 0.035, 9);
    Random random(4);
    film.shade({-0.72, 0, 0.72, 0.7}, [](double x, double y, Light& light) {
        // 1 within a pane and 0 on the bars, which lie at whole numbers: for x / 0.18, at x =
        // -0.54, -0.36 and -0.18.
        const auto inPane = [](double value) { return ramp(0.47, 0.44, std::abs(value - qFloor(value) - 0.5)); };
        // Below y = 0.42 only the sideways distance counts, which gives straight sides; above it
        // the true distance rounds the top into a half circle of radius 0.36.
        const double arch = ramp(0.36, 0.35, std::hypot(x + 0.36, std::min(0.0, y - 0.42)));
        const double leaves = ramp(-0.25, 0.3, fractalNoise(x * 9, y * 9, 3, 6) + y - 0.4);
        const Light street = blend({1.5, 0.98, 0.48}, {0.26, 0.19, 0.04}, leaves);
        light = blend(light, street, arch * inPane(x / 0.18) * inPane((y - 0.42) / 0.28));
    });
    addTable(film, 0.76);
    film.defocus(0.014);
    film = film.resized(size);
    // From here on the film has its full size and is no longer defocused, so the lamps keep crisp
    // discs before the softer window.
    scatterLamps(film, lamps, {0.05, 0.5, 0.85, 0.45}, 0.22, 0.4, random);
    for (int lamp = 0; lamp < 16; ++lamp) {
        const QPointF place = random.inRect({-0.7, 0.3, 0.68, 0.36});
        film.addDisc(place, 0.027, Light(0.6, 0.4, 0.14) * qPow(random.unit(), 2), 0.12);
    }
    for (const QPointF bulb : {QPointF(0.17, 0.2), {0.4, 0.25}, {0.6, 0.19}}) {
        film.addGlow(bulb, 0.11, 0.11, lamps.main * 0.3);
        film.addDisc(bulb, 0.04, lamps.main * 2.2, 0.12);
    }
    film.bloom(0.07, 0.25);
    return film;
}

} // namespace tarvex::paint::scenery
