/*
 * Keeps what the map is to show and has it painted in the background whenever that changes.
 * Setters store the subject, zoom and tints and call repaint(), which gathers the changes of one
 * turn into a single paint(). Each painting gets a number, and its picture is shown only if no
 * later one has begun. Callers that wait for the picture are released by showPainted(). Presses
 * take the way back, from the window through the inverted view to a country.
 */
#include "controls/map/WorldMap.h"

#include "base/Background.h"
#include "config/Settings.h"
#include "controls/map/WorldOutlines.h"

namespace tarvex {

namespace {

/// One at a time: a painter caches its working form of an outline inside that outline, unguarded.
QThreadPool* paintingThread()
{
    static QThreadPool pool;
    pool.setMaxThreadCount(1);
    return &pool;
}

} // namespace

WorldMap::WorldMap(QQuickItem* parent)
    : Picture(parent)
{
    // The picture has m_resolution times as many pixels per side as the window, so it must be
    // stretched to the window's size.
    setScaling(Scaling::Stretch);
    setTouchable(true);
    connect(this, &Clip::pressed, this, &WorldMap::reportPress);
    connect(this, &WorldMap::viewChanged, this, &WorldMap::repaint);
    connect(this, &QQuickItem::widthChanged, this, &WorldMap::repaint);
    connect(this, &QQuickItem::heightChanged, this, &WorldMap::repaint);
}

void WorldMap::activateCountries(const ActiveCountries& active, MapTint neighbours)
{
    m_active = active;
    m_tints.clear();
    // Tints go by the continent in which the map draws a country. The loop after this one
    // overrides them for the listed countries, so one listed under another continent is lit too.
    // The order of the loops matters.
    for (const CountryOutline& country : WorldOutlines::countries())
        m_tints[country.id] = active.contains(country.continent) ? neighbours : MapTint::InactiveContinent;
    for (const QList<int>& countryIds : active) {
        for (const int countryId : countryIds)
            m_tints[countryId] = MapTint::ActiveCountry;
    }
    repaint();
}

void WorldMap::zoomOutToWorld()
{
    show(WorldOutlines::bounds(), MapZoom::ofWorld(), Framing::Slide);
}

void WorldMap::zoomToContinent(int continentId)
{
    // An unknown continent has empty bounds and shows the whole world instead.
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

void WorldMap::whenPainted(QObject* owner, Callback call)
{
    // Neither a change waiting to be painted nor a painting under way, so the picture is current.
    if (!m_stale && m_shown == m_ordered)
        return call();
    m_waiting.append(whileOpen(owner, std::move(call)));
}

void WorldMap::repaint()
{
    // Once for all the changes of this turn.
    if (!std::exchange(m_stale, true))
        Clock::after(0ms, this, [this] { paint(); });
}

void WorldMap::paint()
{
    // Cleared before the work starts, so that a change made while the painting runs orders
    // another.
    m_stale = false;
    // Without a subject or a free area there is nothing to frame. The present image is kept, and
    // those who wait are still called.
    if (m_subject.isEmpty() || m_freeArea.isEmpty())
        return showPainted(image());
    // If painting 4 begins while 3 is under way, 3 arrives to find m_ordered at 4 and is dropped.
    const int order = ++m_ordered;
    const QSize pixels = (size() * m_resolution).toSize();
    // The left transform applies first: map to design pixels, then design to screen pixels. At a
    // resolution of 2, design pixel 100 becomes 200.
    const QTransform toPixels = view() * QTransform::fromScale(m_resolution, m_resolution);
    // The painting function holds copies, so the other thread does not read members that may
    // change meanwhile.
    runInBackground(
        this,
        [pixels, toPixels, tints = m_tints, theme = Settings::themeNum] {
            return paintMap(pixels, toPixels, tints, theme);
        },
        [this, order](const QImage& picture) {
            // A later view is on its way.
            if (order == m_ordered)
                showPainted(picture);
        },
        paintingThread());
}

void WorldMap::showPainted(const QImage& picture)
{
    m_shown = m_ordered;
    setImage(picture);
    // Something has changed since this painting was ordered, so the callbacks wait for the next
    // one.
    if (m_stale)
        return;
    // The list is emptied before the calls, so a callback may use whenPainted() again without
    // disturbing this loop.
    for (const Callback& call : std::exchange(m_waiting, {}))
        call();
}

void WorldMap::show(const QRectF& subject, const MapZoom& zoom, Framing framing)
{
    m_subject = subject;
    m_zoom = zoom;
    m_framing = framing;
    repaint();
}

QTransform WorldMap::view() const
{
    const QTransform zoom = m_zoom.transform();
    // frameSubject() reckons in design pixels, so the subject goes through the zoom first.
    return zoom * frameSubject(zoom.mapRect(m_subject), m_freeArea, m_framing);
}

void WorldMap::reportPress(QPointF position)
{
    const CountryOutline* country = WorldOutlines::countryAt(view().inverted().map(position));
    if (!country)
        return;
    // Reports the continent under which the data lists the country, which may differ from
    // country->continent. That one is asked only when the country itself is not active.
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
