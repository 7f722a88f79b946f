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

/// Paints sea and land in the colours of the theme \a themeNum into an opaque picture. \a view takes map coordinates
/// to its pixels, and \a tints goes by country id. Safe on any thread.
QImage paintMap(QSize pixels, const QTransform& view, const QHash<int, MapTint>& tints, int themeNum);

} // namespace tarvex
