#pragma once

#include <QRectF>
#include <QTransform>

namespace tarvex {

/// Takes map coordinates to design pixels: first the scale, then the move.
struct MapZoom {
    double scale = 1;
    double x = 0;
    double y = 0;

    QTransform transform() const { return {scale, 0, 0, scale, x, y}; }

    bool operator==(const MapZoom&) const = default;

    static MapZoom ofWorld();
    /// \a continent is 1 to 7. The iOS variant fits it, the others have a fixed zoom for each.
    static MapZoom ofContinent(int continent);
    static MapZoom ofCountry(const QRectF& mainland);
};

/// How a zoomed map is placed behind its window, so that what it is zoomed to can be seen.
enum class Framing {
    /// Moved up or down to the middle. What is too tall loses its north, where little is grown.
    Slide,
    /// Moved to the middle, and made smaller when it would not fit.
    Shrink,
};

QTransform frameSubject(const QRectF& subject, const QRectF& area, Framing framing);

} // namespace tarvex
