#include "display/Effects.h"

#include "display/Clip.h"
#include "display/Look.h"
#include "display/Skins.h"

#include <QQmlProperty>
#include <QQuickItem>

namespace tarvex {

namespace {

constexpr float lumaRed = 0.213F;
constexpr float lumaGreen = 0.715F;
constexpr float lumaBlue = 0.072F;

/// Scales a colour's distance from its own grey by \a saturation and turns it about the grey axis.
QMatrix4x4 chromaMatrix(float saturation, float degrees)
{
    // clang-format off
    const QMatrix4x4 toLumaAndChroma(lumaRed,     lumaGreen,  lumaBlue,     0,
                                     -lumaRed,    -lumaGreen, 1 - lumaBlue, 0,
                                     1 - lumaRed, -lumaGreen, -lumaBlue,    0,
                                     0,           0,          0,            1);
    // clang-format on
    QMatrix4x4 change;
    change.scale(1, saturation, saturation);
    change.rotate(degrees, 1, 0, 0);
    return toLumaAndChroma.inverted() * change * toLumaAndChroma;
}

} // namespace

QMatrix4x4 colorMatrix(const ColorAdjustment& adjustment)
{
    const auto brightness = float(adjustment.brightness / 255);
    const auto contrast = float(1 + adjustment.contrast / 100);
    const float offset = brightness + (1 - contrast) / 2;
    QMatrix4x4 levels;
    levels.translate(offset, offset, offset);
    levels.scale(contrast);
    return levels * chromaMatrix(float(1 + adjustment.saturation / 100), float(adjustment.hue));
}

void adjustColorProperties(Clip* clip, const ColorAdjustment& adjustment)
{
    // On the skin, which is complete. The clip may still be under construction by a skin that holds it, and Qt would
    // then set its layer up twice and take it down once.
    QQuickItem* item = clip->skin();
    const bool isNeutral = adjustment == ColorAdjustment();
    auto* filter = item->findChild<QQuickItem*>("colorFilter", Qt::FindDirectChildrenOnly);
    if (!filter && isNeutral)
        return;
    if (!filter) {
        filter = Skins::create("ColorFilter", item);
        QQmlProperty::write(item, "layer.effect", filter->property("effect"));
        QQmlProperty::write(item, "layer.smooth", true);
    }
    filter->setProperty("colorMatrix", colorMatrix(adjustment));
    QQmlProperty::write(item, "layer.textureSize", (item->size() * Look::pixelScale()).toSize());
    QQmlProperty::write(item, "layer.enabled", !isNeutral);
}

double determineColorBrightness(Rgb color)
{
    const auto square = [](int channel) { return channel * channel; };
    return std::sqrt(0.241 * square(qRed(color)) + 0.691 * square(qGreen(color)) + 0.068 * square(qBlue(color))) / 255;
}

} // namespace tarvex
