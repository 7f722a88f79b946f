/*
 * Works out the scale and move that bring the world, a continent or a country into the window.
 * Zooms are either fixed numbers or fitted by fitSurface() to the room beside the side menu.
 * frameSubject() then gives a second transform, applied after the zoom, that places the zoomed
 * subject within the free area.
 */
#include "controls/map/MapZoom.h"

#include "config/Settings.h"
#include "controls/map/WorldOutlines.h"

namespace tarvex {

namespace {

constexpr MapZoom worldCoords{0.95, 66, -75};
constexpr MapZoom worldCoords_iPad{0.85, 0, -50};
constexpr MapZoom europeCoords_iPad{2.99, -1210.3, -320.4};
// Continent ids start at 1, so continent 2 has the entry at index 1.
constexpr std::array<MapZoom, WorldOutlines::continentCount> continentCoords{{
    {4.1, -1729.2, -720.15},
    {2.12, 315.8, -245.15},
    {11, -2796.2, -4521.15},
    {2.84, -278.2, -1318.15},
    {1.82, -894.2, -186.15},
    {3.5, -2895.2, -1629.15},
    {2.78, -935.2, -937.15},
}};
constexpr int europe = 1;
constexpr double continentZoomMultiplier = 1.18;

/// Fills the area beside the side menu with \a target. Every variant reckons with the smaller design resolution.
MapZoom fitSurface(const QRectF& target, double multiplier)
{
    constexpr int side = Settings::typeSelectionSideMenuWidth;
    constexpr QSize room = Settings::appResolution_iOS - QSize(side, Settings::topBarHeight);
    const QSizeF map = WorldOutlines::bounds().size();
    // The longer side of the target decides the scale, and a square goes by its height. The target
    // must have a size, since it is the divisor.
    const double scale = target.width() > target.height()
                             ? room.width() / target.width() * multiplier - 110 / map.width()
                             : room.height() / target.height() * multiplier - 90 / map.height();
    // Puts the target's top left corner 30 to the right of the side menu and 20 from the top, at
    // whatever scale.
    return {scale, -target.x() * scale + side + 30, -target.y() * scale + 20};
}

} // namespace

MapZoom MapZoom::ofWorld()
{
    return Settings::iPadVersion ? worldCoords_iPad : worldCoords;
}

MapZoom MapZoom::ofContinent(int continent)
{
    // An id outside 1 to 7 makes at() throw.
    if (!Settings::iPadVersion)
        return continentCoords.at(continent - 1);
    if (continent == europe)
        return europeCoords_iPad;
    return fitSurface(WorldOutlines::continentBounds(continent), continentZoomMultiplier);
}

MapZoom MapZoom::ofCountry(const QRectF& mainland)
{
    const double countryZoomMultiplier = Settings::iPadVersion ? 1 : 0.9;
    return fitSurface(mainland, countryZoomMultiplier);
}

QTransform frameSubject(const QRectF& subject, const QRectF& area, Framing framing)
{
    if (framing == Framing::Slide) {
        // A subject from 100 to 700 in an area from 0 to 400 would move by -200 to the middle, but
        // by -300 to end at the area's bottom. The smaller value wins, so the south stays in view
        // and 200 are lost at the top.
        const double toMiddle = area.center().y() - subject.center().y();
        return QTransform::fromTranslate(0, std::min(toMiddle, area.bottom() - subject.bottom()));
    }
    // A subject of 500 by 300 in an area of 400 by 300 gets 0.8. The 1.0 keeps a small subject
    // from being enlarged.
    const double scale = std::min({1.0, area.width() / subject.width(), area.height() / subject.height()});
    // Scaling also shifts the subject's middle, so the move is measured from the scaled middle.
    const QPointF move = area.center() - subject.center() * scale;
    return MapZoom{scale, move.x(), move.y()}.transform();
}

} // namespace tarvex
