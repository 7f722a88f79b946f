/*
 * Paints a polished table and, on request, a bottle and a glass of wine on it, all lit by what the
 * film already shows. The table comes first, then the bottle, then the glass, because each is
 * blended over the light left by the one before. Each vessel is a function from a position and the
 * light behind it to the light seen there, and the same function serves for its reflection in the
 * table. A copy of the film from before any of this supplies the view through solid glass and
 * wine.
 */
#include "painter/scenery/StillLife.h"

#include "painter/Canvas.h"
#include "painter/Lettering.h"
#include "painter/Random.h"
#include "painter/scenery/Lathe.h"

#include <QtMath>

namespace tarvex::paint::scenery {

namespace {

// The vessels are measured in bottle heights, from the middle of their foot, with `up` towards the ceiling.

constexpr double bowlBottom = 0.315;
// Sits at the widest part of the bowl, whose radius is 0.156 there.
constexpr double wineLevel = 0.475;
constexpr double rimLevel = 0.73;

Lathe glassShape()
{
    // Half of the profile, from the foot up a thin stem to the bowl, which narrows again to 0.108
    // at the rim.
    QPainterPath outline({0.075, 0});
    outline.cubicTo(0.02, 0.012, 0.011, 0.025, 0.0095, 0.08);
    outline.lineTo(0.0085, 0.24);
    outline.cubicTo(0.009, 0.29, 0.016, 0.303, 0.045, 0.32);
    outline.cubicTo(0.11, 0.355, 0.156, 0.39, 0.156, 0.47);
    outline.cubicTo(0.156, 0.56, 0.128, 0.66, 0.108, rimLevel);
    return Lathe(outline);
}

/// What polished glass mirrors: a tall window to the front left, and the glow of the background to either side.
Light mirrored(QVector3D normal)
{
    // Reflects the line of sight, (0, 0, 1), about the normal. A normal facing the eye sends it
    // straight back; one turned 45 degrees to the right sends it along x, a bearing of about 1.57.
    // Negative bearings lie to the left.
    const QVector3D ray = normal * 2 * normal.z() - QVector3D(0, 0, 1);
    const double bearing = std::atan2(ray.x(), ray.z());
    const double tall = ramp(-0.55, -0.1, ray.y()) * ramp(0.93, 0.7, ray.y());
    const double window = ramp(-1.5, -1.42, bearing) * ramp(-0.98, -1.06, bearing) * (0.35 + ramp(-1, -1.5, bearing));
    const Light light = Light(5.5, 4.2, 3.3) * window * tall + Light(9, 4.2, 1.3) * bell(bearing + 2.5, 0.25) * tall
                        + Light(4, 1.7, 0.7) * bell(bearing - 2.25, 0.3) * tall
                        + Light(0.3, 0.2, 0.25) * bell(bearing - 0.9, 0.4) * tall
                        + Light(0.16, 0.14, 0.26) * ramp(0.1, 0.9, ray.y());
    // Glass mirrors little face on and nearly all at a grazing angle: the share is 0.045 where
    // normal.z is 1, and 1 where it is 0.
    return light * (0.045 + 0.955 * std::pow(1 - normal.z(), 4));
}

/// The light on paper and foil.
Light matt(QVector3D normal)
{
    return Light(0.05, 0.04, 0.05) + Light(1.05, 0.74, 0.48) * bell(normal.x() + 0.6, 0.72)
           + Light(0.25, 0.1, 0.04) * ramp(0.75, 1, normal.x());
}

QImage labelPicture(const QString& house)
{
    const QColor ink(0x3A1418);
    const QColor gold(0x9A7434);
    QImage label = blankImage({420, 400}, QColor(0xF1E6CF));
    Canvas canvas(label);
    canvas.fillRect(QRectF(0, 18, 420, 3), gold);
    canvas.fillRect(QRectF(0, 379, 420, 3), gold);
    drawMonogram(canvas, house, {210, 112}, 46, gold);
    drawLine(canvas, house.toUpper(), {210, 228}, {.size = 33, .tracking = 0.08, .widest = 250}, ink);
    drawRule(canvas, {210, 258}, 120, gold);
    drawLine(canvas, "Reserve of the House", {210, 306}, {.size = 25, .face = Face::Italic}, ink);
    // Painting has to end before the blur alters the image underneath.
    canvas.end();
    blur(label, 0.6);
    return label;
}

/// How far a level circle's near side sags in the picture: the eye is a little above the bottle.
double sagAt(double up)
{
    // Falls from 0.174 at the foot to 0 at 1.2, the height of the eye. The rings of the glass
    // divide by it, so their level must stay below 1.2.
    return (1.2 - up) * 0.145;
}

// Works in bottle heights relative to a vessel's foot; only `stand` converts from the film's
// measures. The film is held by reference and painted in place, so it has to outlive the object.
class StillLife {
public:
    // The copy of the film is taken here, before `paint` changes anything, so it holds the bare
    // background without table or vessels.
    StillLife(Film& film, const TableSetting& setting, const QString& house)
        : m_film(film)
        , m_behind(film)
        , m_setting(setting)
        , m_label(labelPicture(house))
        , m_edge(0.7 * film.pixel() / setting.bottleHeight)
    {}

    void paint()
    {
        addTable(m_film, m_setting.tableEdge);
        const double scale = m_setting.bottleHeight;
        // Light that has passed through the wine and falls on the table. It goes down before the
        // vessels, so that the glass stands over it.
        const QPointF redSpot = m_setting.glassFoot + QPointF(0.03, 0.06) * scale;
        m_film.addGlow(redSpot, 0.1 * scale, 0.018 * scale, {0.06, 0.001, 0.002});
        stand(m_setting.bottleFoot, &StillLife::bottle);
        stand(m_setting.glassFoot, &StillLife::glass);
    }

private:
    using Vessel = Light (StillLife::*)(double side, double up, Light behind) const;

    /// Paints a vessel over its own reflection in the table.
    void stand(QPointF foot, Vessel vessel)
    {
        const double scale = m_setting.bottleHeight;
        // Reaches a little above the bottle's top and 0.38 below its foot, which leaves room for
        // the reflection.
        m_film.shade(
            {foot - QPointF(0.2, 1.02) * scale, QSizeF(0.4, 1.4) * scale}, [&](double x, double y, Light& light) {
                const double side = (x - foot.x()) / scale;
                const double up = (foot.y() - y) / scale;
                if (up < 0) {
                    // The wobble grows with distance from the foot, so the reflection still joins
                    // the vessel where they touch.
                    const double ripple = 0.015 * up * noise(x * 8, y * 420);
                    // Mirrors the vessel at a third of its strength. The light behind is tripled
                    // first, so where the vessel covers nothing, the division by 3 gives back the
                    // table unchanged. The reflection is gone 0.3 below the foot.
                    light = blend(light, (this->*vessel)(side + ripple, -up, light * 3) / 3, ramp(-0.3, 0, up));
                }
                // A flat contact shadow around the foot, laid before the vessel itself so that it
                // darkens the table and not the glass.
                light *= 1 - 0.7 * bell(QVector3D(side, (up + 0.006) * 5, 0).lengthSquared(), 0.018);
                light = (this->*vessel)(side, up, light);
            });
    }

    Light bottle(double side, double up, Light behind) const
    {
        const Lathe::Surface surface = m_bottle.surfaceAt(side, up);
        // Height on the bottle itself, allowing for the curve of level lines: they dip most at the
        // middle, where `across` is 0, and not at all at the sides. Foil, label and foot are all
        // measured by it, so they bend alike.
        const double level = up + sagAt(up) * surface.radius * std::sqrt(1 - surface.across * surface.across);
        // The smallest of the three distances decides, so the side, foot and top share one soft
        // edge.
        const double cover = ramp(-m_edge, m_edge, std::min({surface.inset, level, 1 - up}));
        if (cover == 0)
            return behind;

        const auto between = [&](double low, double high) {
            return ramp(-m_edge, m_edge, std::min(level - low, high - level));
        };
        const Light glow = Light(0.03, 0.0012, 0.001) * bell(surface.across - 0.55, 0.3) * bell(up - 0.58, 0.12);
        Light light = Light(0.0016, 0.0014, 0.001) + glow + mirrored(surface.normal);

        const Light foil = blend({0.1, 0.004, 0.01}, {0.9, 0.5, 0.13}, between(0.815, 0.828));
        const double gleam = 1 + 2.5 * bell(surface.across + 0.55, 0.17);
        // The upper bound of 2 lies far above the bottle, so only the lower edge of the foil
        // shows.
        light = blend(light, foil * matt(surface.normal) * gleam + mirrored(surface.normal) * 0.3, between(0.8, 2));

        constexpr double labelBottom = 0.14;
        constexpr double labelTop = 0.47;
        if (const double onLabel = between(labelBottom, labelTop); onLabel > 0) {
            // Unrolls the label round the bottle: the middle falls on column 210, and `across` =
            // 0.9 on about 384. Beyond 1.35 radians the result leaves the picture, and the clamp
            // repeats its border column.
            const int column = int((0.5 + std::asin(surface.across) / 2.7) * m_label.width());
            const int row = int((labelTop - level) / (labelTop - labelBottom) * m_label.height());
            const QRgb paper =
                m_label.pixel(std::clamp(column, 0, m_label.width() - 1), std::clamp(row, 0, m_label.height() - 1));
            light = blend(light, lightOf(paper) * matt(surface.normal), onLabel);
        }
        return blend(behind, light, cover);
    }

    Light glass(double side, double up, Light behind) const
    {
        // 1 on the level circle at `level` as the eye sees it, and less inside.
        const auto ring = [&](double level, double radius) {
            // Dividing the height by the sag turns the flattened ellipse back into a circle. At
            // the rim, the ellipse is only about 0.07 as tall as it is wide.
            return double(QVector3D(side, (up - level) / sagAt(level), 0).length()) / radius;
        };
        const double foot = ring(0, 0.135);
        const double glint = 0.15 + bell(side + 0.08, 0.04) + 0.5 * bell(side - 0.1, 0.03);
        Light light = blend(behind, behind * 1.3 + Light(0.03, 0.016, 0.01) * glint, ramp(1.02, 0.98, foot));
        light += Light(0.6, 0.33, 0.17) * glint * (bell(foot - 1, 0.028) + 0.12 * bell(foot - 0.6, 0.12));

        const Lathe::Surface surface = m_glass.surfaceAt(side, up);
        const double rim = ring(rimLevel, m_glass.radiusAt(rimLevel));
        // The last factor fades the stem out at the table, where the disc of the foot, drawn
        // above, takes over.
        const double cover = ramp(-m_edge, m_edge, std::min(surface.inset, rimLevel - up)) * ramp(0, 0.02, up);
        if (cover > 0)
            light = blend(light, insideGlass(surface, up, behind, ring(wineLevel, 0.152)), cover);
        // The line is wider in ring units at the front because those units are squeezed there:
        // 0.13 times 0.068 is about 0.009 of the radius, close to the 0.012 at the sides. It is
        // added last, so it also shows where the bowl covers nothing.
        return light
               + Light(0.9, 0.58, 0.38) * (0.25 + glint) * bell(rim - 1, 0.13 - 0.118 * qPow(surface.across, 2)) * 0.7;
    }

    /// `wineRing` is 1 where the wine's surface meets the bowl.
    Light insideGlass(const Lathe::Surface& surface, double up, Light behind, double wineRing) const
    {
        const QVector3D normal = surface.normal;
        // Solid glass and wine are lenses: they show a wide view of the background, turned round.
        const Light lens = m_behind.sample(m_setting.glassFoot.x() - 0.35 * normal.x(), 0.62 + 0.2 * normal.y());
        const Light solid = lens * (0.1 + 0.55 * bell(surface.across - 0.35, 0.3)) + mirrored(normal);
        // Below the bowl there is only solid stem, so the hollow glass and the wine are skipped.
        if (up < bowlBottom - 0.01)
            return solid;

        const double wall = ramp(0.006, 0.002, surface.inset);
        Light light = behind * (0.93 - 0.4 * std::pow(1 - normal.z(), 2) - 0.3 * wall) + Light(0.006, 0.004, 0.005);
        // The far wall of the bowl mirrors as well; its normal is the near one turned round in x
        // and y, and its share is fainter.
        light += mirrored({-normal.x(), -normal.y(), normal.z()}) * 0.16;

        const double focus = bell(normal.x() - 0.3, 0.5) * bell(up - 0.37, 0.04);
        const double depth = 0.25 + normal.z();
        // The less wine the light crosses, the redder it shows: the divisor falls from 1.25 at the
        // middle to 0.25 at the edge, which makes this term five times stronger there.
        const Light wine = Light(0.004, 0.0002, 0.0006) + Light(0.03, 0.0006, 0.0016) / depth * lens.x()
                           + Light(0.3, 0.004, 0.007) * focus;
        // Fills the bowl up to the wine's level and leaves a thin margin of clear glass along the
        // wall.
        light = blend(light, wine, ramp(m_edge, -m_edge, up - wineLevel) * ramp(0.002, 0.005, surface.inset));
        const Light top = Light(0.03, 0.001, 0.003) + Light(0.3, 0.06, 0.035) * bell(surface.across + 0.25, 0.4);
        // Painted over the body of the wine, since the eye looks down on the surface; the bright
        // line at its rim follows.
        light = blend(light, top, ramp(1.03, 0.97, wineRing));
        light += Light(0.35, 0.04, 0.025) * bell(wineRing - 1, 0.04);

        // The solid base of the bowl curves up towards the sides: its top is at 0.327 in the
        // middle and at about 0.345 when 0.05 away from it.
        const double belowBowl =
            ramp(0.004, -0.004, up - bowlBottom - 0.012 - 7 * qPow(surface.across * surface.radius, 2));
        return blend(light + mirrored(normal) * 0.8, solid, belowBowl);
    }

    Film& m_film;
    const Film m_behind;
    const TableSetting m_setting;
    const QImage m_label;
    /// Half the width over which an outline is smoothed.
    const double m_edge;
    const Lathe m_bottle = bottleShape();
    const Lathe m_glass = glassShape();
};

} // namespace

void addTable(Film& film, double edge)
{
    // A small, blurred copy taken beforehand, so that the table mirrors the scene above and not
    // the wood being painted.
    Film glare = film.resized(film.size() / 4);
    glare.defocus(0.03);
    film.shade(film.bounds().adjusted(0, edge - 0.01, 0, 0), [&](double x, double y, Light& light) {
        // 0 at the far edge and 1 at the bottom of the film, so `edge` has to be less than 1.
        const double near = (y - edge) / (1 - edge);
        // The logarithm and the division stand in for perspective: the grain is finest at the far
        // edge and widens towards the viewer.
        const double grain = fractalNoise(x * 3 / (1 + near), std::log(1.2 + near) * 75 + noise(x * 2, y * 9), 4);
        // The gleam is strongest at the far edge, with a weight of 0.122, and drops to about 0.015
        // at the near one.
        const Light sheen = glare.sample(x, 0.56 - 0.1 * near) * (0.012 + 0.11 * std::exp(-3.5 * near));
        const Light wood = (Light(0.006, 0.003, 0.002) + sheen * Light(1, 0.8, 0.65)) * (1 + 0.55 * grain);
        light = blend(light, wood, ramp(-0.002, 0.002, y - edge));
    });
}

void addStillLife(Film& film, const TableSetting& setting, const QString& house)
{
    // Paints the table too, so the film needs to hold only the background.
    StillLife(film, setting, house).paint();
}

} // namespace tarvex::paint::scenery
