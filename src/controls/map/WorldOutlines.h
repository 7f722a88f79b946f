#pragma once

#include <QList>
#include <QPainterPath>
#include <QRectF>

namespace tarvex {

/// One country in map coordinates, which are a Mercator projection.
struct CountryOutline {
    /// The id by which the data server knows the country: its ISO 3166-1 number, unless world.json says otherwise.
    int id = 0;
    int continent = 0;
    /// All of its land. Fill it by the odd-even rule, which leaves enclaves out.
    QPainterPath outline;
    /// What a zoom to the country has to show: no overseas parts, and some surroundings for a very small country.
    QRectF mainland;
};

/// The shapes of the world map, read on first use from the file that scripts/make-world-map writes.
namespace WorldOutlines {

/// Continents are numbered from 1.
inline constexpr int continentCount = 7;

/// The map coordinates of a place, given in degrees east and north.
QPointF project(double longitude, double latitude);

/// Reads the shapes on another thread, which takes the parsing out of the first map's way. Any thread.
void readSoon();

const QList<CountryOutline>& countries();

/// Null when the map has no such country, or none at \a point.
const CountryOutline* country(int id);
const CountryOutline* countryAt(QPointF point);

/// The box around all land.
QRectF bounds();

/// What a zoom to \a continent (1 to 7) has to show, which leaves out remote islands. Empty for any other id.
QRectF continentBounds(int continent);

} // namespace WorldOutlines

} // namespace tarvex
