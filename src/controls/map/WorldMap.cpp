#include "controls/map/WorldMap.h"

#include "config/Settings.h"
#include "controls/map/WorldOutlines.h"

namespace tarvex {

WorldMap::WorldMap(QQuickItem* parent)
    : Picture(parent)
{
    setScaling(Scaling::Stretch);
    setTouchable(true);
    connect(this, &Clip::pressed, this, &WorldMap::reportPress);
    connect(this, &WorldMap::viewChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

void WorldMap::activateCountries(const ActiveCountries& active, MapTint neighbours)
{
    m_active = active;
    m_tints.clear();
    for (const CountryOutline& country : WorldOutlines::countries())
        m_tints[country.id] = active.contains(country.continent) ? neighbours : MapTint::InactiveContinent;
    for (const QList<int>& countryIds : active) {
        for (const int countryId : countryIds)
            m_tints[countryId] = MapTint::ActiveCountry;
    }
    polish();
}

void WorldMap::zoomOutToWorld()
{
    show(WorldOutlines::bounds(), MapZoom::ofWorld(), Framing::Slide);
}

void WorldMap::zoomToContinent(int continentId)
{
    const QRectF bounds = WorldOutlines::continentBounds(continentId);
    if (bounds.isEmpty())
        return zoomOutToWorld();
    // A fitted continent overshoots the screen, which would cost Asia its Japan and Oceania its New Zealand.
    show(bounds, MapZoom::ofContinent(continentId), Settings::iPadVersion ? Framing::Shrink : Framing::Slide);
}

bool WorldMap::selectCountry(int countryId)
{
    const CountryOutline* country = WorldOutlines::country(countryId);
    if (!country)
        return false;
    m_tints[countryId] = MapTint::SelectedCountry;
    show(country->mainland, MapZoom::ofCountry(country->mainland), Framing::Shrink);
    return true;
}

QPointF WorldMap::positionOf(double longitude, double latitude) const
{
    return view().map(WorldOutlines::project(longitude, latitude));
}

void WorldMap::updatePolish()
{
    if (m_subject.isEmpty() || m_freeArea.isEmpty())
        return;
    const QTransform toPixels = view() * QTransform::fromScale(m_resolution, m_resolution);
    setImage(paintMap((size() * m_resolution).toSize(), toPixels, m_tints));
}

void WorldMap::show(const QRectF& subject, const MapZoom& zoom, Framing framing)
{
    m_subject = subject;
    m_zoom = zoom;
    m_framing = framing;
    polish();
}

QTransform WorldMap::view() const
{
    const QTransform zoom = m_zoom.transform();
    return zoom * frameSubject(zoom.mapRect(m_subject), m_freeArea, m_framing);
}

void WorldMap::reportPress(QPointF position)
{
    const CountryOutline* country = WorldOutlines::countryAt(view().inverted().map(position));
    if (!country)
        return;
    for (const auto& [continentId, countryIds] : std::as_const(m_active).asKeyValueRange()) {
        if (countryIds.contains(country->id)) {
            emit countryPressed(continentId, country->id);
            return;
        }
    }
    if (m_active.contains(country->continent))
        emit continentPressed(country->continent);
}

} // namespace tarvex
