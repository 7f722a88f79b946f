/*
 * Models a vessel as a profile of radii turned around an upright axis and seen slightly from
 * above, and paints it pixel by pixel. radius() interpolates between the knots; the outlines and
 * the shading are built on it. shade() and wrap() hand fillShaded a function for each row, which
 * works out how the surface faces at a pixel and blends the colours to suit. Heights grow upwards
 * while the canvas's y grows downwards, hence the many changes of sign. Blending works on
 * premultiplied colours throughout.
 */
#include "painter/drinks/Vessel.h"

#include "painter/Colour.h"
#include "painter/Ramp.h"

#include <QtMath>

#include <algorithm>

namespace tarvex::paint::drinks {

namespace {

/// How far a sheet reaches around to either side, in radians.
constexpr double sheetReach = 1.25;

// The second ramp has its edges swapped, so it falls where the first one rises. If the softness is
// more than half the band's width, the two overlap and the middle stays below 1.
float band(float from, float to, float softness, float value)
{
    return ramp(from - softness, from + softness, value) * ramp(to + softness, to - softness, value);
}

/// The way a surface faces: x to the right, y upwards, z towards the eye.
struct Normal {
    float x;
    float y;
    float z;
};

/// How much of the studio's lights a mirror that faces this way shows.
float mirroredLight(Normal normal)
{
    // The line of sight (0, 0, 1) reflected about the normal, which must have length 1. A surface
    // turned 45 degrees to the right mirrors what lies straight to the right: x = 1, z = 0, and a
    // bearing of 1.
    const float x = 2 * normal.z * normal.x;
    const float y = 2 * normal.z * normal.y;
    const float z = 2 * normal.z * normal.z - 1;
    // The tangent of half the ray's bearing: 0 is behind the eye, 1 is straight to the right.
    const float bearing = x / (std::sqrt(x * x + z * z) + z + 1e-4F);
    const float window = band(-0.86F, -0.46F, 0.035F, bearing) * (0.3F - 0.85F * (bearing + 0.46F) + 0.35F * y);
    const float haze = 0.07F * band(-1.0F, -0.3F, 0.35F, bearing);
    const float strip = 0.22F * band(1.0F, 1.22F, 0.06F, bearing);
    const float rim = (bearing < 0 ? 0.3F : 0.42F) * ramp(2.3F, 4.5F, std::abs(bearing));
    // Where a shoulder mirrors the ceiling, every bearing meets in one point; no light may reach it.
    const float low = band(-0.8F, 0.9F, 0.08F, y);
    // The last ramp keeps the rim light to the sides. Near the middle of a shoulder, a normal such
    // as (0.1, 0.9, 0.42) has a bearing of about 15, which alone would give the full rim light.
    return std::clamp((window + strip + haze) * low + rim * float(ramp(0.25, 0.6, std::abs(normal.x))), 0.0F, 1.0F);
}

/// 0 where a material shows its dark colour, 1 where it shows its light one.
float brightness(Material::Finish finish, Normal normal)
{
    switch (finish) {
    case Material::Finish::Clear:
        return ramp(0.15F, 1.0F, normal.z) * (0.72F + 0.28F * band(0.0F, 0.68F, 0.35F, normal.x));
    case Material::Finish::Opaque:
        // Light from the upper left and mostly from the front, as a dot product with the normal.
        return ramp(-0.25F, 1.0F, -0.42F * normal.x + 0.3F * normal.y + 0.88F * normal.z);
    case Material::Finish::Metal:
        return 0.3F * normal.z + 0.7F * band(-0.68F, -0.2F, 0.3F, normal.x) + 0.3F * band(0.55F, 0.8F, 0.2F, normal.x);
    }
    return 0;
}

QRgb blend(QRgb from, QRgb to, float amount)
{
    // Needs an amount from 0 to 1, as a weight above 256 would make 256 - weight wrap around. Two
    // channels are blended in one multiplication: each has 16 bits of room, and 255 * 256 = 65280
    // still fits. The second pair is shifted down beforehand, so its result already lies in place.
    const auto weight = uint(amount * 256);
    const auto pair = [weight](QRgb a, QRgb b) { return (a & 0xFF00FF) * (256 - weight) + (b & 0xFF00FF) * weight; };
    return (pair(from, to) >> 8 & 0xFF00FF) | (pair(from >> 8, to >> 8) & 0xFF00FF00);
}

/// Fills `area` pixel by pixel. `shaderForRow(y)` gives the function from x to a premultiplied colour.
template <typename RowShader>
void fillShaded(Canvas& canvas, const QPainterPath& area, RowShader shaderForRow)
{
    const QTransform toShape = canvas.transform().inverted();
    // Leaves out what lies beyond the picture, so that no time goes into shading it.
    const QRect pixels = canvas.transform().mapRect(area.boundingRect()).toAlignedRect() & canvas.viewport();
    if (pixels.isEmpty())
        return;

    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    // One step along x for each pixel, with y fixed for the row. This holds only while the canvas
    // is moved and scaled, not rotated or sheared. At 2 pixels to the millimetre the step is 0.5.
    const double step = toShape.m11();
    for (int row = 0; row < pixels.height(); ++row) {
        const QPointF start = toShape.map(QPointF(pixels.left() + 0.5, pixels.top() + row + 0.5));
        const auto shader = shaderForRow(start.y());
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < pixels.width(); ++column)
            line[column] = shader(float(start.x() + column * step));
    }

    const QPainterPath onDevice = canvas.transform().map(area);
    canvas.save();
    canvas.resetTransform();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Puts the shaded image exactly over the pixels it was worked out for. Filling the path with
    // it, rather than drawing it, cuts it to the outline.
    canvas.setBrushOrigin(pixels.topLeft());
    canvas.fillPath(onDevice, image);
    canvas.restore();
}

/// The colour between the pixels, at shares of the picture's width and height.
QRgb sample(const QImage& image, float across, float down)
{
    // Staying below 1 keeps the neighbour to the right inside the image: at a width of 100, x ends
    // just under 99, between pixels 98 and 99. The sheet needs 32-bit premultiplied pixels and at
    // least two of them each way.
    const float x = std::clamp(across, 0.0F, 0.9999F) * float(image.width() - 1);
    const float y = std::clamp(down, 0.0F, 0.9999F) * float(image.height() - 1);
    const auto* upper = reinterpret_cast<const QRgb*>(image.constScanLine(int(y))) + int(x);
    const auto* lower = upper + image.width();
    const float partX = x - float(int(x));
    return blend(blend(upper[0], upper[1], partX), blend(lower[0], lower[1], partX), y - float(int(y)));
}

} // namespace

Material Material::crystal()
{
    return {Finish::Clear, QColor(235, 240, 245, 0), QColor(120, 126, 132, 105), 0.8};
}

Material Material::liquid(const QColor& colour)
{
    // A longer way through a drink deepens its colour towards red, and dims a dark drink more than a pale one.
    const float hue = colour.hsvHueF();
    // A value of 0.9 drops to 0.585, one of 0.4 to 0.16. A grey has a hue of -1, which ends up as
    // 0 and does no harm without saturation.
    const float value = colour.valueF();
    const QColor depth = QColor::fromHsvF(hue < 0.5F ? std::max(hue - 0.025F, 0.0F) : hue,
                                          std::min(colour.hsvSaturationF() * 1.6F, 1.0F), value * (0.2F + 0.5F * value),
                                          std::pow(colour.alphaF(), 0.6F));
    return {Finish::Clear, colour, depth};
}

Material Material::foil(const QColor& colour)
{
    return {Finish::Metal, mix(colour.lighter(135), Qt::white, 0.1), colour.darker(260), 0.45};
}

// Needs at least two knots, in strictly rising order of height, since the slopes divide by the
// difference between neighbours.
Vessel::Vessel(std::vector<Knot> knots, double tilt)
    : m_knots(std::move(knots))
    , m_tilt(tilt)
{}

double Vessel::slopeAtKnot(size_t index) const
{
    const auto slopeAbove = [this](size_t knot) {
        return (m_knots[knot + 1].radius - m_knots[knot].radius) / (m_knots[knot + 1].height - m_knots[knot].height);
    };
    // The first and last knots have a segment on one side only, which then counts as both, so the
    // mean is that segment's own slope.
    const double below = slopeAbove(index == 0 ? 0 : index - 1);
    const double above = slopeAbove(std::min(index, m_knots.size() - 2));
    // The harmonic mean keeps the curve from bulging beyond its knots, so straight walls stay straight.
    return below * above > 0 ? 2 * below * above / (below + above) : 0;
}

double Vessel::radius(double height) const
{
    height = std::clamp(height, bottom(), top());
    size_t index = 0;
    while (m_knots[index + 1].height < height)
        ++index;
    const Knot& low = m_knots[index];
    const Knot& high = m_knots[index + 1];
    const double span = high.height - low.height;
    const double t = (height - low.height) / span;
    // A cubic through both knots with the given slope at each. The second term is zero at t = 0
    // and t = 1, so the knots keep their exact radius.
    return std::lerp(low.radius, high.radius, t * t * (3 - 2 * t))
           + span * t * (1 - t) * ((1 - t) * slopeAtKnot(index) - t * slopeAtKnot(index + 1));
}

double Vessel::widest() const
{
    // Looking at the knots is enough, because the curve between them never bulges beyond them.
    return std::ranges::max(m_knots, {}, &Knot::radius).radius;
}

Vessel Vessel::grown(double amount) const
{
    Vessel result = *this;
    // A negative amount shrinks the vessel. The lower limit keeps the radius above zero, since
    // shade() and wrap() divide by it.
    for (Knot& knot : result.m_knots)
        knot.radius = std::max(knot.radius + amount, 0.1);
    return result;
}

QRectF Vessel::ring(double height) const
{
    const double r = radius(height);
    // A circle seen at a slant: with a radius of 30 and a tilt of 0.1 it is 60 wide and 6 high.
    return {-r, -height - r * m_tilt, 2 * r, 2 * r * m_tilt};
}

QPainterPath Vessel::frontArc(double height) const
{
    QPainterPath path;
    path.arcMoveTo(ring(height), 180);
    // Qt counts angles anticlockwise from the right, so this runs from the left through the lowest
    // point to the right, along the half nearer to the eye.
    path.arcTo(ring(height), 180, 180);
    return path;
}

QPainterPath Vessel::outline(double from, double to, double topSweep) const
{
    const int steps = qCeil(to - from) * 2;
    QPainterPath path = frontArc(from);
    for (int step = 1; step <= steps; ++step) {
        const double height = std::lerp(from, to, double(step) / steps);
        path.lineTo(radius(height), -height);
    }
    // From the right end back to the left: 180 goes around the far side of the rim and takes in
    // the whole top, -180 comes around the near side and leaves the opening out.
    path.arcTo(ring(to), 0, topSweep);
    for (int step = steps - 1; step >= 0; --step) {
        const double height = std::lerp(from, to, double(step) / steps);
        path.lineTo(-radius(height), -height);
    }
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath Vessel::wall(double from, double to) const
{
    return outline(from, to, -180);
}

QPainterPath Vessel::solid(double from, double to) const
{
    return outline(from, to, 180);
}

void Vessel::shade(Canvas& canvas, const QPainterPath& area, const Material& material) const
{
    const QRgb light = qPremultiply(material.light.rgba());
    const QRgb dark = qPremultiply(material.dark.rgba());
    const auto gloss = float(material.gloss);
    fillShaded(canvas, area, [&](double y) {
        constexpr double reach = 0.6;
        const auto r = float(radius(-y));
        // The steepness of the wall, measured over 1.2 millimetres. Where the vessel widens
        // upwards the slope is positive and the surface faces down, hence the minus in the normal.
        // Multiplying by level brings the normal to length 1.
        const auto slope = float((radius(-y + reach) - radius(-y - reach)) / (2 * reach));
        const float level = 1 / std::sqrt(1 + slope * slope);
        return [&, r, slope, level](float x) {
            const float across = std::clamp(x / r, -0.999F, 0.999F);
            const Normal normal{across * level, -slope * level, std::sqrt(1 - across * across) * level};
            const QRgb body = blend(dark, light, std::min(brightness(material.finish, normal), 1.0F));
            return gloss > 0 ? blend(body, 0xFFFFFCF6, gloss * mirroredLight(normal)) : body;
        };
    });
}

double Vessel::sheetWidth(double height) const
{
    // The length along the curve, not the width seen: at a radius of 38 the sheet is 95 wide.
    return 2 * sheetReach * radius(height);
}

void Vessel::wrap(Canvas& canvas, const QImage& sheet, double from, double to) const
{
    const auto tilt = float(m_tilt);
    fillShaded(canvas, wall(from, to), [&](double y) {
        return [&, y, r = float(radius(-y))](float x) {
            const float across = std::clamp(x / r, -1.0F, 1.0F);
            const float depth = std::sqrt(1 - across * across);
            // The angle around the vessel as a share of the reach, -1 to 1 across the sheet. Its
            // edges appear at sin(1.25), about 0.95 of the radius.
            const float turn = std::asin(across) / float(sheetReach);
            // The near side of a ring hangs lower than its ends by tilt * r * depth. Taking that
            // off makes the sheet's lines follow the curve of frontArc.
            const auto down = float((to + y - tilt * r * depth) / (to - from));
            const QRgb paper = sample(sheet, 0.5F + turn / 2, down);
            const float shadow = 0.62F * (1 - brightness(Material::Finish::Opaque, {across, 0, depth}));
            // Black and white are given the paper's own alpha, so shadow and sheen leave its
            // transparent parts transparent.
            const QRgb lit = blend(paper, qRgba(0, 0, 0, qAlpha(paper)), shadow);
            const QRgb sheen = blend(lit, 0x01010101 * qAlpha(paper), 0.07F * band(-0.7F, -0.35F, 0.25F, across));
            return blend(0, sheen, ramp(1.01F, 0.99F, std::abs(turn)));
        };
    });
}

QColor glowOf(const QColor& drink)
{
    // Turns the hue towards yellow, twice as far for reds and oranges as for the rest. The fmod
    // below brings a hue past 1 back to the start: 0.995 becomes 0.005.
    const float hue = drink.hsvHueF() + (drink.hsvHueF() < 0.14F ? 0.02F : 0.01F);
    return QColor::fromHsvF(std::fmod(hue, 1.0F), drink.hsvSaturationF() * 0.9F, std::min(drink.valueF() * 1.7F, 1.0F),
                            drink.alphaF());
}

void paintFootShadow(Canvas& canvas, double radius, double strength)
{
    // A wide brown shadow at half strength lies under a tighter black one, so the dark gathers
    // close to the foot.
    canvas.glow({0, 1}, radius * 1.55, radius * 0.36, faded(QColor(0x1A0E08), 0.5 * strength));
    canvas.glow({0, 1.5}, radius * 1.25, radius * 0.2, faded(Qt::black, strength));
}

} // namespace tarvex::paint::drinks
