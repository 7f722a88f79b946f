/*
 * Reads the outlines of the world once from a built-in JSON file and answers questions about
 * countries and continents from them. The reading runs as a concurrent task, which readSoon() can
 * begin early, and a lookup waits for it to finish. The result stays in a static, so references
 * and pointers handed out remain valid while the program runs normally. Outlines, boxes and
 * project() share one system of map coordinates, in which y grows southward.
 */
#include "controls/map/WorldOutlines.h"

#include "base/Json.h"

#include <QHash>
#include <QtConcurrentRun>
#include <QtMath>

namespace tarvex::WorldOutlines {

namespace {

struct World {
    QList<CountryOutline> countries;
    QHash<int, QRectF> continentBounds;
    QRectF bounds;
};

QPointF pairAt(const QJsonArray& numbers, qsizetype at)
{
    return {numbers[at].toDouble(), numbers[at + 1].toDouble()};
}

QRectF readBox(const QJsonArray& box, double resolution)
{
    // Four numbers give a corner and the step to the opposite one. At a resolution of 10, 100,
    // 200, 50, 30 becomes the box from (10, 20) to (15, 23).
    const QPointF corner = pairAt(box, 0) / resolution;
    return {corner, corner + pairAt(box, 2) / resolution};
}

/// A ring gives each of its points as the step from the one before.
QPainterPath readOutline(const QJsonArray& rings, double resolution)
{
    QPainterPath outline;
    for (const auto& ring : rings) {
        const QJsonArray steps = ring.toArray();
        // The first pair is a position, the later ones are steps. At a resolution of 10, 100, 200,
        // 5, 0, 0, 5 gives (10, 20), (10.5, 20) and (10.5, 20.5). Steps are summed before the
        // division, so point must stay in the file's units.
        QPointF point = pairAt(steps, 0);
        outline.moveTo(point / resolution);
        for (qsizetype at = 2; at < steps.size(); at += 2) {
            point += pairAt(steps, at);
            outline.lineTo(point / resolution);
        }
        outline.closeSubpath();
    }
    return outline;
}

World readWorld()
{
    const auto file = readJsonObject(":/controls/map/world.json");
    if (!file)
        qFatal("The built-in world map is broken");
    const double resolution = file->value("resolution").toDouble();

    World world;
    for (const QJsonObject& continent : records(file->value("continents")))
        world.continentBounds.insert(continent["id"].toInt(), readBox(continent["bounds"].toArray(), resolution));
    for (const QJsonObject& country : records(file->value("countries"))) {
        world.countries.append({.id = country["id"].toInt(),
                                .continent = country["continent"].toInt(),
                                .outline = readOutline(country["rings"].toArray(), resolution),
                                .mainland = readBox(country["mainland"].toArray(), resolution)});
        // The world's bounds grow with each country's box, starting from an empty rectangle.
        world.bounds |= world.countries.last().outline.controlPointRect();
    }
    return world;
}

/// Begun by the first call, on any thread. Waiting for a reading that no thread has begun yet runs it at once.
QFuture<World> reading()
{
    static const QFuture<World> world = QtConcurrent::run(readWorld);
    return world;
}

const World& builtInWorld()
{
    // Blocks until the reading is done. The static is set up once even if several threads arrive
    // together.
    static const World world = reading().result();
    return world;
}

} // namespace

QPointF project(double longitude, double latitude)
{
    // Mercator projection: longitude 0 on the equator lies at (575, 495), and 30 degrees north at
    // about y = 394.5. The factor 183 is roughly 3.2 * 180 / pi, which keeps both axes to the same
    // scale. Latitude must stay between the poles, where the logarithm has no finite value.
    return {575 + 3.2 * longitude, 495 - 183 * std::log(std::tan(qDegreesToRadians(45 + latitude / 2)))};
}

void readSoon()
{
    // Starts the reading without waiting for it, so a later lookup has less or nothing left to
    // wait for.
    reading();
}

const QList<CountryOutline>& countries()
{
    return builtInWorld().countries;
}

const CountryOutline* country(int id)
{
    const auto found = std::ranges::find(countries(), id, &CountryOutline::id);
    return found == countries().end() ? nullptr : &*found;
}

const CountryOutline* countryAt(QPointF point)
{
    // The first outline in the file's order that holds the point wins. A point at sea gives null.
    const auto found =
        std::ranges::find_if(countries(), [point](const CountryOutline& land) { return land.outline.contains(point); });
    return found == countries().end() ? nullptr : &*found;
}

QRectF bounds()
{
    return builtInWorld().bounds;
}

QRectF continentBounds(int continent)
{
    // An unknown id gives an empty rectangle, which WorldMap::zoomToContinent() relies on.
    return builtInWorld().continentBounds.value(continent);
}

} // namespace tarvex::WorldOutlines
