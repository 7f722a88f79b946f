#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>

namespace tarvex {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

/// Brightness, contrast and saturation run from -100 to 100, hue from -180 to 180. All zero changes nothing.
struct ColorAdjustment {
    double brightness = 0;
    double contrast = 0;
    double saturation = 0;
    double hue = 0;

    bool operator==(const ColorAdjustment&) const = default;
};

enum class Branding { TARVEX = 0, BRINDEL = 1 };

/// One row of the brand table. The addresses come from the descriptor.
struct BrandRow {
    QString appName;
    Rgb splashForegroundColor = 0;
    Rgb mainCorporateColor = 0;
    /// Turns accents drawn in the first brand's colour into this brand's.
    std::optional<ColorAdjustment> corporateColorFilter;

    QString defaultServerUrl;
    QString homepageUrl;
    /// The application's store page by platform string.
    QHash<QString, QString> updateUrl;
};

} // namespace tarvex
