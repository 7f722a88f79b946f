/*
 * Stores a picture as unbounded linear light and turns it into screen colours at the end. Painting
 * goes through shade, which converts an area from picture heights to pixels and hands over their
 * light for change. Blur and bloom work on the same linear values, so bright spots outweigh their
 * surroundings as in a lens. Only develop applies exposure, roll-off and gamma, and it leaves the
 * film unchanged.
 */
#include "painter/scenery/Film.h"

#include "painter/Canvas.h"
#include "painter/Random.h"

#include <QtMath>

namespace tarvex::paint::scenery {

namespace {

constexpr float screenGamma = 2.2F;

/// The screen level, from 0 to 255, of an amount of light.
float levelOf(float light)
{
    // Tabulated over the square root, which keeps the steps fine in the shadows.
    constexpr int steps = 8192;
    // The table covers square roots up to 3, so light up to 9; anything brighter takes the last
    // entry. Light 0.25 has root 0.5, falls on step 1365 and comes out near level 128.
    constexpr float stepsPerUnit = steps / 3.F;
    static const std::vector<float> levels = [] {
        std::vector<float> table(steps);
        for (int step = 0; step < steps; ++step)
            table[step] = 255 * std::pow(1 - std::exp(-std::pow(step / stepsPerUnit, 2.F)), 1 / screenGamma);
        return table;
    }();
    return levels[std::min(int(std::sqrt(std::max(0.F, light)) * stepsPerUnit), steps - 1)];
}

QRectF around(QPointF centre, double reachX, double reachY)
{
    return {centre.x() - reachX, centre.y() - reachY, 2 * reachX, 2 * reachY};
}

} // namespace

// Undoes the gamma but not the roll-off in levelOf, so colours do not come back unchanged: white
// becomes light 1, which levelOf puts at about 207.
Light lightOf(QRgb colour)
{
    const auto linear = [](int level) { return std::pow(level / 255.F, screenGamma); };
    return {linear(qRed(colour)), linear(qGreen(colour)), linear(qBlue(colour))};
}

// Four floats per pixel match the layout of Pixel, on which the casts in this class rely. The
// height must be above 0, since a pixel's side is one divided by it.
Film::Film(QSize size)
    : m_image(size, QImage::Format_RGBX32FPx4)
    , m_pixel(1.0 / size.height())
{
    m_image.fill(Qt::black);
}

QRectF Film::bounds() const
{
    // An 800 by 400 film spans x from -1 to 1 and y from 0 to 1.
    return around({0, 0.5}, m_image.width() * m_pixel / 2, 0.5);
}

Light& Film::at(int column, int row)
{
    return reinterpret_cast<Pixel*>(m_image.scanLine(row))[column].light;
}

Light Film::sample(double x, double y) const
{
    const int width = m_image.width();
    // Pixel centres lie at half steps, hence the 0.5. The upper limit stays just below the last
    // column so that its right neighbour exists, which needs a film of at least two pixels each
    // way.
    const double column = std::clamp(x / m_pixel + width / 2.0 - 0.5, 0.0, width - 1.001);
    const double row = std::clamp(y / m_pixel - 0.5, 0.0, m_image.height() - 1.001);
    const Pixel* corner = reinterpret_cast<const Pixel*>(m_image.constScanLine(int(row))) + int(column);
    const double across = column - int(column);
    // Adding the width reaches the pixel one row below. This holds because rows of 16-byte pixels
    // follow each other without padding.
    return blend(blend(corner[0].light, corner[1].light, across),
                 blend(corner[width].light, corner[width + 1].light, across), row - int(row));
}

Film Film::resized(QSize size) const
{
    Film film(size);
    film.shade(film.bounds(), [this](double x, double y, Light& light) { light = sample(x, y); });
    return film;
}

void Film::addGlow(QPointF centre, double radiusX, double radiusY, Light light)
{
    shade(around(centre, 2.5 * radiusX, 2.5 * radiusY), [&](double x, double y, Light& under) {
        const double dx = (x - centre.x()) / radiusX;
        const double dy = (y - centre.y()) / radiusY;
        // Close to a bell curve, with 0.35 left at one radius, but it reaches exactly 0 at 2.5
        // radii. That is where the shaded area ends, so no edge shows.
        const double fall = std::max(0.0, 1 - (dx * dx + dy * dy) / 6.25);
        const double cubed = fall * fall * fall;
        under += light * cubed * cubed;
    });
}

void Film::addDisc(QPointF centre, double radius, Light light, double softness)
{
    // The soft edge lies half outside the radius: with softness 0.3 the light fades between 0.7
    // and 1.3 radii.
    const double reach = radius * (1 + softness);
    shade(around(centre, reach, reach), [&](double x, double y, Light& under) {
        const double distance = QVector3D(x - centre.x(), y - centre.y(), 0).length() / radius;
        under += light * ramp(1 + softness, 1 - softness, distance) * (0.8 + 0.3 * ramp(0.55, 1, distance));
    });
}

void Film::defocus(double radius)
{
    // Blur is given in picture heights, so it looks alike at every size: 0.0028 on 600 rows is
    // about 1.7 pixels.
    blur(m_image, radius / m_pixel);
}

void Film::bloom(double radius, double share)
{
    // The wide blur runs on a thirty-sixth of the pixels; sampling smooths the halo when it is
    // laid back over the picture.
    Film halo = resized(size() / 6);
    halo.defocus(radius);
    shade(bounds(), [&](double x, double y, Light& light) { light = blend(light, halo.sample(x, y), share); });
}

QImage Film::develop(double exposure, double vignette) const
{
    constexpr double grain = 2.2;
    QImage picture(size(), QImage::Format_RGB32);
    // The fixed seed makes the grain repeat exactly from run to run.
    Random random(1);
    const double width = bounds().width();
    for (int row = 0; row < picture.height(); ++row) {
        const auto* source = reinterpret_cast<const Pixel*>(m_image.constScanLine(row));
        auto* target = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int column = 0; column < picture.width(); ++column) {
            // 0 in the middle, 0.5 halfway along an edge and 1 in the corners, whatever the
            // picture's shape.
            const double cornerness = 2 * QVector3D(xOf(column) / width, yOf(row) - 0.5, 0).lengthSquared();
            const Light light = source[column].light * exposure * (1 - vignette * ramp(0, 1, cornerness));
            // A channel that overflows spills into the others, so that the brightest lights turn white.
            const float spill = std::max(0.F, light.x() + light.y() + light.z() - 1.5F) * 0.04F;
            // The 0.5 rounds, as the conversion to int cuts off. The rest is grain of up to 1.1
            // levels, shared by the three channels so that it adds no colour.
            const double speck = 0.5 + random.between(-grain, grain) / 2;
            const auto level = [&](float amount) { return std::clamp(int(levelOf(amount + spill) + speck), 0, 255); };
            target[column] = qRgb(level(light.x()), level(light.y()), level(light.z()));
        }
    }
    return picture;
}

QRect Film::pixelsOf(const QRectF& area) const
{
    const QRectF pixels(area.topLeft() / m_pixel + QPointF(m_image.width() / 2.0, 0), area.size() / m_pixel);
    // Pixels touched in part are included, and whatever lies outside the film is cut off. An area
    // wholly outside gives an empty rectangle, over which shade does nothing.
    return pixels.toAlignedRect() & m_image.rect();
}

} // namespace tarvex::paint::scenery
