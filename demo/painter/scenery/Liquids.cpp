/*
 * Paints three abstract drinks as light on a Film: bubbles in a coloured drink, rippled water and
 * swirling coffee. All are computed per pixel from smooth formulas and noise with given seeds, so
 * a call repeats its picture. Bubbles are added one by one over their background, while the other
 * two are bent by shifting the point at which a simple pattern is read.
 */
#include "painter/scenery/Liquids.h"

#include "painter/Random.h"

#include <QtMath>

namespace tarvex::paint::scenery {

namespace {

// Works on the light already there, so a later bubble lies in front of earlier ones. The rim lets
// through 0.35 of what is behind it and shines most at the bottom, as y runs downwards; the glint
// sits at the upper left.
void addBubble(Film& film, QPointF centre, double radius, Light shine)
{
    const QPointF reach(1.2 * radius, 1.2 * radius);
    film.shade({centre - reach, centre + reach}, [&](double x, double y, Light& light) {
        const QPointF offset = (QPointF(x, y) - centre) / radius;
        const double distance = std::hypot(offset.x(), offset.y());
        const double rim = ramp(0.5, 0.95, distance);
        const double glint = bell(std::hypot(offset.x() + 0.35, offset.y() + 0.45), 0.18);
        const Light bubble = light * (1.15 - 0.8 * rim) + shine * (rim * (0.1 + ramp(0, 1, offset.y())) + 2 * glint);
        // Fades over one pixel to either side of the outline, which keeps the edge smooth at any
        // size.
        light = blend(light, bubble, ramp(film.pixel(), -film.pixel(), (distance - 1) * radius));
    });
}

} // namespace

Film risingBubbles(QSize size, Light colour, int seed)
{
    Film film(size);
    // Multiplying the colour by itself works per channel: 0.8 becomes 0.64 but 0.2 drops to 0.04,
    // which deepens the hue away from the light.
    film.shade(film.bounds(), [&](double x, double y, Light& light) {
        const double shafts = 1 + 0.35 * noise(x * 7 - y * 1.2, y * 0.6, seed);
        const double lit = bell(x + 0.3, 0.62) * bell(y - 0.1, 0.7) * shafts;
        // The longer the light's way through the drink, the purer its colour.
        light = colour * colour * (0.025 + 0.2 * lit) + colour * 0.6 * lit * lit;
    });

    // One generator serves all bubbles, so an added or removed draw changes those that come after
    // it.
    Random random(seed);
    // Each blur also hits the layers painted before it. The first bubbles are blurred three times
    // and look farthest away, the last ones once and lightly.
    for (const double blurAfter : {0.007, 0.0025, 0.0006}) {
        for (int string = 0; string < 11; ++string) {
            const double x = random.between(-0.8, 0.8);
            const double radius = random.between(0.003, 0.011);
            const Light shine = (colour + Light(0.12, 0.12, 0.12)) * (0.1 + 0.6 * bell(x + 0.3, 0.6));
            // Climbs from the bottom by at least three radii at a time, so the loop ends as long
            // as the radius is above 0.
            for (double y = 1; y > 0; y -= radius * random.between(3, 18)) {
                // The random sideways shift is 0 at the bottom and grows upwards, so a string
                // starts in line and then scatters.
                const QPointF place(x + 0.03 * noise(y * 3, string, seed) + random.spread(0.025) * (1 - y), y);
                // Bubbles swell as they rise, from 0.5 of the radius at the bottom towards 1.3 at
                // the top, before the random factor.
                addBubble(film, place, radius * (1.3 - 0.8 * y) * random.between(0.6, 1.2), shine);
            }
        }
        film.defocus(blurAfter);
    }
    return film;
}

Film ripples(QSize size)
{
    const auto level = [](double east, double north) {
        const auto rings = [](double distance, double reach) {
            // The squared term stretches the waves with distance, and the bell confines them to a
            // band around their source.
            return std::sin(distance * 26 - distance * distance * 4) * bell(distance - 0.4 * reach, reach);
        };
        return 0.006 * rings(std::hypot(east + 0.55, north - 2), 0.65)
               + 0.003 * rings(std::hypot(east - 1, north - 3.1), 0.6) + 0.022 * noise(east * 1.7, north * 2.6, 2);
    };
    Film film(size);
    film.shade(film.bounds(), [&](double x, double y, Light& light) {
        constexpr double step = 0.002;
        // Lays the picture on a flat surface seen at a slant: the top edge is 6.8 units away and
        // the bottom 1.5, so ripples crowd together towards the top.
        const double north = 1.9 / (y + 0.28);
        const double east = x * north * 0.85;
        const double here = level(east, north);
        // The water's slope moves the point of sky that is mirrored. Flat water would show the sky
        // at the pixel's own place; a slope of 0.1 shifts it sideways by 0.16.
        const double skyX = x + 1.6 * (level(east + step, north) - here) / step;
        const double skyY = y + 2.2 * (level(east, north + step) - here) / step;
        light = Light(0.002, 0.012, 0.022) + Light(0.035, 0.17, 0.25) * ramp(1.15, -0.2, skyY) * bell(skyX + 0.2, 1)
                + Light(0.75, 0.85, 0.8) * bell(skyX + 0.35, 0.36) * bell(skyY - 0.02, 0.3);
    });
    film.defocus(0.0016);
    film.bloom(0.03, 0.15);
    return film;
}

Film crema(QSize size)
{
    Film film(size / 2);
    film.shade(film.bounds(), [](double x, double y, Light& light) {
        const double distance = std::hypot(x + 0.33, y - 0.52);
        // The extra turn is 7.5 radians at the centre and 1.4 at distance 1. This difference winds
        // the noise into a spiral.
        const double angle = std::atan2(y - 0.52, x + 0.33) + 7.5 * std::exp(-distance * 1.7);
        const double u = distance * std::cos(angle) * 3;
        const double v = distance * std::sin(angle) * 3;
        // The last terms favour cream near the centre and coffee farther out, with the balance at
        // distance 0.53. Shifting one noise by another frays the streaks.
        const double cream = fractalNoise(u + 0.4 * noise(u * 2, v * 2, 5), v, 5, 11) + 0.4 - 0.75 * distance;
        light = blend({0.014, 0.005, 0.002}, {0.2, 0.07, 0.018}, ramp(-0.7, 0.15, cream));
        // Squaring holds the pale tone back, so it shows where the cream is thickest.
        light = blend(light, {0.85, 0.52, 0.24}, qPow(ramp(-0.15, 0.65, cream), 2));
    });
    film.defocus(0.002);
    return film.resized(size);
}

} // namespace tarvex::paint::scenery
