#pragma once

#include <QList>
#include <QPainterPath>
#include <QRectF>

namespace tarvex {

/// One country in map coordinates, in which x = 575 + 3.2 * longitude and y follows Mercator from 495 at the equator.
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

const QList<CountryOutline>& countries();

/// What a zoom to \a continent (1 to 7) has to show, which leaves out remote islands. Empty for any other id.
QRectF continentBounds(int continent);

} // namespace WorldOutlines

} // namespace tarvex
