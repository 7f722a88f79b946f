/*
 * Paints one shape into the picture as a solid lit from the upper left. The constructor rasterises
 * the shape into a mask over a pixel area with room for the shadow. paint() then turns the mask
 * into a height map, adds the relief of markings and noise, and shades the visible pixels by the
 * slope of that map. Pixel coordinates count from the corner of the area, which is added back when
 * the picture is written.
 */
#include "painter/food/Relief.h"

#include "painter/Ramp.h"

#include <QVector3D>

#include <algorithm>
#include <cmath>

namespace tarvex::paint::food {

namespace {

constexpr QVector3D towardsWindow(-0.48f, -0.58f, 0.66f);
/// The surface direction that mirrors the window into the eye.
constexpr QVector3D mirroring(-0.263f, -0.318f, 0.911f);
constexpr QVector3D shadowColour(22, 10, 6);

QVector3D channels(QRgb colour)
{
    return QVector3D(qRed(colour), qGreen(colour), qBlue(colour));
}

void blendInto(QRgb& pixel, QVector3D colour, float alpha)
{
    const QVector3D sum = channels(pixel) * (1 - alpha) + colour * alpha;
    const int opaque = int(qAlpha(pixel) * (1 - alpha) + 255 * alpha + 0.5f);
    // A premultiplied channel may not exceed its alpha, so rounding is capped at it.
    const auto level = [opaque](float value) { return std::min(opaque, int(value + 0.5f)); };
    pixel = qRgba(level(sum.x()), level(sum.y()), level(sum.z()), opaque);
}

QVector3D lit(QVector3D colour, QVector3D normal, float gloss)
{
    const float brightness = std::max(0.0f, QVector3D::dotProduct(normal, towardsWindow) / towardsWindow.z() + 0.25f);
    // A flat surface gives 0.66 / 0.66 + 0.25 = 1.25, hence a change of 0 and its own colour. At
    // the darkest, -1, a red channel of 255 keeps about 158 while one of 50 keeps about 14.
    const float change = brightness / 1.25f - 1;
    const QVector3D white(255, 252, 246);
    // Light scatters inside food, so that its shaded side grows richer where a stone's would grow grey.
    if (change < 0)
        colour += colour * (QVector3D(0.8f, 0.82f, 0.84f) - colour * (0.42f / 255)) * change;
    else
        colour += colour * (white - colour) * (change * 1.1f / 255);

    const float facing = QVector3D::dotProduct(normal, mirroring);
    const float shine = gloss * (0.16f * ramp(0.88f, 1, facing) + 0.8f * gloss * ramp(0.978f, 0.996f, facing));
    return colour + (white - colour) * std::min(1.0f, shine);
}

QRect areaWithShadow(const QRectF& bounds, double lift)
{
    // The shadow falls down and to the right, so those sides get more room. A lift of 10 pixels
    // adds 12 before and 25 after, for a shift of 6 and 7 plus the blur.
    const int before = 4 + int(std::abs(lift) * 0.8);
    const int after = 4 + int(std::abs(lift) * 2.1);
    return bounds.toAlignedRect().adjusted(-before, -before, after, after);
}

} // namespace

// The order of the members matters: the mask is drawn by layer(), which already needs m_area and
// m_toArea. The visible part stays one pixel inside the area, so that light() can read neighbours
// on every side. The material is kept by reference and must outlive the relief.
Relief::Relief(const QPainterPath& shape, const Material& material, const QTransform& placement, QPointF patch,
               QImage& picture)
    : m_material(material)
    , m_picture(picture)
    , m_scale(std::sqrt(std::abs(placement.determinant())))
    , m_area(areaWithShadow(placement.map(shape).boundingRect(), material.lift * m_scale))
    , m_visible((m_area.adjusted(1, 1, -1, -1) & picture.rect()).translated(-m_area.topLeft()))
    , m_toArea(placement * QTransform::fromTranslate(-m_area.x(), -m_area.y()))
    , m_toNoise(m_toArea.inverted() * QTransform::fromScale(1 / material.fibre, 1))
    , m_patch(patch)
    , m_cover(Field::coverage(layer(QImage::Format_Alpha8, [&](Canvas& p) { p.fillPath(shape, Qt::black); })))
    , m_inward(m_area.size())
    , m_height(m_area.size())
{}

void Relief::paint(const Markings& markings)
{
    if (m_visible.isEmpty())
        return;
    const QImage marks = markings ? layer(QImage::Format_ARGB32_Premultiplied, markings) : QImage();
    if (m_material.depth != 0)
        swell();
    roughen(marks);

    if (m_material.lift > 0) {
        // One wide shadow, and one at a quarter of the height that darkens the ground close to the
        // outline. Both come before light(), so that soft edges blend over them.
        castShadow(m_material.lift, 0.42f * m_material.opacity);
        castShadow(m_material.lift / 4, 0.4f * m_material.opacity);
    }
    light(marks);
    // A sunken shape is shaded by its own rim, so this shadow has to go over the lit surface.
    if (m_material.lift < 0)
        castShadow(m_material.lift, 0.45f);
}

QImage Relief::layer(QImage::Format format, const Markings& paint) const
{
    QImage image(m_area.size(), format);
    image.fill(Qt::transparent);
    Canvas canvas(image);
    canvas.setTransform(m_toArea);
    paint(canvas);
    return image;
}

void Relief::swell()
{
    m_inward = m_cover.distanceInside();
    // A shape too narrow for the bevel peaks at its deepest point instead, and the floor of 0.01
    // keeps the division below from zero.
    const float bevel = std::clamp<float>(std::ranges::max(m_inward.values()), 0.01f, m_material.bevel * m_scale);
    const float top = bevel * m_material.depth;
    for (float& inward : m_inward.values())
        inward = std::min(1.0f, inward / bevel);
    std::ranges::transform(m_inward.values(), m_height.values().begin(),
                           [top](float inward) { return top * std::sqrt(inward * (2 - inward)); });
    m_height = m_height.blurred(std::clamp(bevel / 7.0, 0.8, 7.0));
}

void Relief::roughen(const QImage& marks)
{
    if (m_material.emboss != 0 && !marks.isNull()) {
        Field raised(m_area.size());
        const float ground = qGray(m_material.colour) / 255.0f;
        const float step = m_material.emboss * m_scale / 128;
        const auto* mark = reinterpret_cast<const QRgb*>(marks.constBits());
        // The marks are premultiplied, so an empty pixel and a mark as grey as the ground both
        // give 0. With a positive emboss, lighter marks rise and darker ones sink.
        std::transform(mark, mark + raised.values().size(), raised.values().begin(),
                       [=](QRgb pixel) { return (qGray(pixel) - ground * qAlpha(pixel)) * step; });
        raised = raised.blurred(0.45 * m_scale);
        std::ranges::transform(m_height.values(), raised.values(), m_height.values().begin(), std::plus());
    }
    if (m_material.rough == 0)
        return;
    // Noise features widen with grain and scale, so their height grows along, which keeps the
    // slopes equally steep.
    const float bump = m_material.rough * m_material.grain * m_scale * 0.4;
    for (int y = m_visible.top() - 1; y <= m_visible.bottom() + 1; ++y) {
        for (int x = m_visible.left() - 1; x <= m_visible.right() + 1; ++x)
            m_height(x, y) += bump * noise(x, y, 1);
    }
}

void Relief::light(const QImage& marks)
{
    const Material& material = m_material;
    for (int y = m_visible.top(); y <= m_visible.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_picture.scanLine(y + m_area.y()));
        const auto* markRow = marks.isNull() ? nullptr : reinterpret_cast<const QRgb*>(marks.constScanLine(y));
        for (int x = m_visible.left(); x <= m_visible.right(); ++x) {
            if (m_cover(x, y) == 0)
                continue;
            QVector3D colour = channels(material.colour);
            const float patch = material.mottle ? noise(x, y, 2.3f) + 0.35f * noise(x, y, 0.6f) : 0;
            if (material.mottle)
                colour += (channels(material.mottle) - colour) * ramp(-0.7f, 1.1f, patch);
            if (material.edge)
                colour += (channels(material.edge) - colour) * ramp(0.95f, 0, m_inward(x, y) - 0.2f * patch);
            if (markRow && markRow[x]) {
                const float kept = 1 - material.worn * ramp(-0.4f, 0.7f, noise(x, y, 0.8f));
                colour = colour * (1 - kept * qAlpha(markRow[x]) / 255) + channels(markRow[x]) * kept;
            }
            // The differences span two pixels, hence the 2. Ground that rises by 1 a pixel to the
            // right gives (-2, 0, 2), a slope of 45 degrees facing left.
            const QVector3D normal(m_height(x - 1, y) - m_height(x + 1, y), m_height(x, y - 1) - m_height(x, y + 1), 2);
            blendInto(row[x + m_area.x()], lit(colour, normal / std::sqrt(normal.lengthSquared()), material.gloss),
                      m_cover(x, y) * material.opacity);
        }
    }
}

void Relief::castShadow(double height, float strength)
{
    const double reach = std::abs(height) * m_scale;
    const Field soft = m_cover.blurred(0.5 + reach * 0.5);
    const QPoint shift(qRound(reach * 0.55), qRound(reach * 0.7));
    // Starting at the shift keeps the lookup into the blurred mask from going below 0.
    for (int y = std::max(shift.y(), m_visible.top()); y <= m_visible.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_picture.scanLine(y + m_area.y()));
        for (int x = std::max(shift.x(), m_visible.left()); x <= m_visible.right(); ++x) {
            const float cast = soft(x - shift.x(), y - shift.y());
            // A raised shape shades only what it leaves uncovered. A sunken one darkens those of
            // its own pixels that the shifted mask fails to reach, which lie along the upper left
            // rim.
            const float shadow = height > 0 ? cast * (1 - m_cover(x, y)) : (1 - cast) * m_cover(x, y);
            if (shadow > 0.004f)
                blendInto(row[x + m_area.x()], shadowColour, shadow * strength);
        }
    }
}

float Relief::noise(int x, int y, float size) const
{
    // Goes back from pixels to the shape's millimetres, so that the pattern turns and scales with
    // the shape. A fibre of 4 stretches it fourfold along x.
    const float zoom = 1 / (size * float(m_material.grain));
    const QTransform& to = m_toNoise;
    return cloud((to.m11() * x + to.m21() * y + to.dx()) * zoom + m_patch.x(),
                 (to.m12() * x + to.m22() * y + to.dy()) * zoom + m_patch.y());
}

} // namespace tarvex::paint::food
