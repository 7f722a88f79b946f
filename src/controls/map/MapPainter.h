#pragma once

#include <QHash>
#include <QImage>
#include <QTransform>

namespace tarvex {

enum class MapTint {
    /// The land's own colour.
    None,
    ActiveCountry,
    ActiveContinent,
    SelectedCountry,
    InactiveContinent,
};

/// Paints sea and land in the theme's colours into an opaque picture. \a view takes map coordinates to its pixels,
/// and \a tints goes by country id.
QImage paintMap(QSize pixels, const QTransform& view, const QHash<int, MapTint>& tints);

} // namespace tarvex
