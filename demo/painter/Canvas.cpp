/*
 * A painter with soft shapes and glows, and the blur beneath them. drawBlurred() draws on a layer
 * of its own, blurs that and paints it back, and fillSoft() is built on it. Both blur() functions
 * end in blurPixels(), which smooths the rows and then the columns in floating point, whatever the
 * pixel type.
 */
#include "painter/Canvas.h"

#include "painter/Colour.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvex::paint {

namespace {

/// A pixel's four channels, worked on at once.
using Channels = float __attribute__((vector_size(16)));
using ChannelBytes = uchar __attribute__((vector_size(4)));

/// One number of a field, as a pixel with a single channel.
using Level = float __attribute__((vector_size(4)));

/// Replaces each value by the mean of those within `reach` of it. The ends count as going on for ever.
template <typename Value>
void boxBlur(std::vector<Value>& line, std::vector<Value>& scratch, float reach)
{
    const int last = int(line.size()) - 1;
    // A reach may lie between whole pixels. For 1.5, three pixels count fully and the next one on
    // either side by half, so the weight is 1/4.
    const int whole = int(reach);
    const float part = reach - float(whole);
    const float weight = 1 / (2 * reach + 1);
    const auto at = [&](int index) { return line[std::clamp(index, 0, last)]; };

    Value sum{};
    for (int index = -whole; index <= whole; ++index)
        sum += at(index);
    for (int index = 0; index <= last; ++index) {
        const Value next = at(index + whole + 1);
        scratch[index] = (sum + (at(index - whole - 1) + next) * part) * weight;
        // The window slides by taking in one pixel and dropping one, so the cost per pixel does
        // not grow with the reach.
        sum += next - at(index - whole);
    }
    line.swap(scratch);
}

/// Blurs `count` lines of `length` pixels, which lie `lineStep` apart and have their pixels `pixelStep` apart.
template <typename Pixel>
void blurLines(Pixel* pixels, int count, int lineStep, int length, int pixelStep, float reach)
{
    using Value = std::conditional_t<std::is_same_v<Pixel, Level>, Level, Channels>;
    // Conversion to bytes cuts off the fraction, so adding a half rounds to the nearest value.
    // Floating-point pixels need no such help.
    constexpr float rounding = std::is_same_v<Pixel, ChannelBytes> ? 0.5 : 0;
    std::vector<Value> line(length);
    std::vector<Value> scratch(length);
    for (; count > 0; --count, pixels += lineStep) {
        for (int index = 0; index < length; ++index)
            line[index] = __builtin_convertvector(pixels[index * pixelStep], Value);
        // Three box blurs in a row come close to a Gaussian one.
        for (int pass = 0; pass < 3; ++pass)
            boxBlur(line, scratch, reach);
        for (int index = 0; index < length; ++index)
            pixels[index * pixelStep] = __builtin_convertvector(line[index] + rounding, Pixel);
    }
}

// Takes the radius as the standard deviation of the blur. Three boxes of a whole reach r have a
// variance of r(r + 1), and the formula solves that for r: a radius of √2 gives a reach of 1, and
// 0 gives 0. The pixels must lie without gaps between rows, as they do in images with 4 or 16
// bytes a pixel.
template <typename Pixel>
void blurPixels(void* data, QSize size, double radius)
{
    const auto reach = float(std::sqrt(radius * radius + 0.25) - 0.5);
    auto* pixels = static_cast<Pixel*>(data);
    blurLines(pixels, size.height(), size.width(), size.width(), 1, reach);
    blurLines(pixels, size.width(), 1, size.height(), size.width(), reach);
}

} // namespace

QImage blankImage(QSize size, const QColor& fill)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

Canvas::Canvas(QImage& image)
    : QPainter(&image)
{
    setRenderHints(Antialiasing | TextAntialiasing | SmoothPixmapTransform);
    setPen(Qt::NoPen);
}

void Canvas::fillSoft(const QPainterPath& shape, const QBrush& brush, double softness)
{
    drawBlurred(shape.controlPointRect(), softness, [&](Canvas& layer) { layer.fillPath(shape, brush); });
}

void Canvas::drawBlurred(const QRectF& bounds, double softness, const std::function<void(Canvas&)>& draw)
{
    // What is very blurred needs few pixels, so the layer's resolution falls as the softness grows.
    constexpr double largestRadius = 3;
    // The layer never gets finer than the canvas itself. A softness of 12 allows at most 3 / 12 =
    // 0.25 pixels per unit, and the blur's radius is then 3 pixels.
    const double scale = std::min(std::sqrt(std::abs(transform().determinant())), largestRadius / softness);
    // Room for the blur to run out, and one layer pixel more: at a softness of 12 and a scale of
    // 0.25 that is 36 + 4 = 40 units.
    const double margin = 3 * softness + 1 / scale;
    const QRectF area = bounds.adjusted(-margin, -margin, margin, margin);

    QImage image = blankImage((area.size() * scale).toSize());
    {
        // The inner block ends the layer's painter before blur() works on the image's pixels.
        Canvas layer(image);
        // toSize() rounds, so the scale is taken afresh from the real size of the image. Otherwise
        // the area would not fill it exactly.
        layer.scale(image.width() / area.width(), image.height() / area.height());
        layer.translate(-area.topLeft());
        draw(layer);
    }
    blur(image, softness * scale);
    drawImage(area, image);
}

void Canvas::glow(QPointF centre, double radiusX, double radiusY, const QColor& colour)
{
    constexpr int steps = 12;
    QGradientStops stops;
    for (int step = 0; step <= steps; ++step) {
        const double distance = double(step) / steps;
        // The strength falls smoothly from 1 in the centre through about 0.42 half way to 0 at the
        // edge, and it is flat at both ends, so no rim shows.
        stops.append({distance, faded(colour, std::pow(1 - distance * distance, 3))});
    }
    save();
    translate(centre);
    scale(radiusX, radiusY);
    fillRect(QRectF(-1, -1, 2, 2), radialGradient({}, 1, stops));
    restore();
}

void blur(QImage& image, double radius)
{
    if (image.format() == QImage::Format_RGBX32FPx4) {
        blurPixels<Channels>(image.bits(), image.size(), radius);
    } else {
        // This changes the format of the caller's image. With premultiplied colours, transparent
        // pixels add no colour of their own to their neighbours.
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        blurPixels<ChannelBytes>(image.bits(), image.size(), radius);
    }
}

// Blurs in place. The values must be width times height numbers, row after row.
void blur(std::span<float> values, QSize size, double radius)
{
    blurPixels<Level>(values.data(), size, radius);
}

void addVignette(QImage& image, double strength, const QColor& colour)
{
    constexpr int steps = 12;
    QGradientStops stops;
    for (int step = 0; step <= steps; ++step) {
        const double distance = double(step) / steps;
        stops.append({distance, faded(colour, strength * std::pow(distance, 2.6))});
    }
    Canvas canvas(image);
    canvas.scale(image.width(), image.height());
    // In the unit square √0.5 is the way from the centre to a corner, so the corners get the full
    // strength and the middle of each side about 0.41 of it. The scaling stretches this to the
    // image's shape.
    canvas.fillRect(QRectF(0, 0, 1, 1), radialGradient({0.5, 0.5}, std::sqrt(0.5), stops));
}

} // namespace tarvex::paint
