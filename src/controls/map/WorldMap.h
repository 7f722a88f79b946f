#pragma once

#include "controls/map/MapPainter.h"
#include "controls/map/MapZoom.h"
#include "display/Picture.h"

namespace tarvex {

/// A window on the world, in which the countries that have items are lit and can be pressed.
///
/// It is painted once for each zoom, at the screen's resolution, so a frame costs no more than one opaque picture.
/// The painting takes tens of milliseconds and runs on another thread.
class WorldMap : public tarvex::Picture {
    Q_OBJECT
    QML_ELEMENT
    /// The part of the window in which the world, continent or country is to lie.
    Q_PROPERTY(QRectF freeArea MEMBER m_freeArea NOTIFY viewChanged)
    /// Screen pixels to a design pixel.
    Q_PROPERTY(double resolution MEMBER m_resolution NOTIFY viewChanged)

public:
    /// The ids of the countries that have items, by the continent under which the data lists them. That need not be
    /// the one in which the map draws them.
    using ActiveCountries = QMap<int, QList<int>>;

    explicit WorldMap(QQuickItem* parent = nullptr);

    /// Lights \a active, gives the other countries of their continents the tint \a neighbours, and disables every
    /// other continent. No country is selected afterwards.
    void activateCountries(const ActiveCountries& active, MapTint neighbours);
    MapTint tintOf(int countryId) const { return m_tints.value(countryId); }

    void zoomOutToWorld();
    void zoomToContinent(int continentId);
    /// Zooms to a country and tints it. False when the map does not have it.
    bool selectCountry(int countryId);

    /// Where a place lies in the window.
    QPointF positionOf(double longitude, double latitude) const;

    /// Calls \a call once the map shows what it was last told to, at once when it does already, unless \a owner has
    /// closed by then.
    void whenPainted(QObject* owner, Callback call);

signals:
    void viewChanged();
    void countryPressed(int continentId, int countryId);
    /// The press was on an active continent, but on none of its active countries.
    void continentPressed(int continentId);

private:
    void repaint();
    void paint();
    void showPainted(const QImage& picture);
    void show(const QRectF& subject, const MapZoom& zoom, Framing framing);
    QTransform view() const;
    void reportPress(QPointF position);

    QRectF m_freeArea;
    double m_resolution = 1;
    /// What the map is zoomed to, in map coordinates. Empty before the first zoom.
    QRectF m_subject;
    MapZoom m_zoom;
    Framing m_framing = Framing::Slide;
    ActiveCountries m_active;
    QHash<int, MapTint> m_tints;
    /// Changed since the last painting began.
    bool m_stale = false;
    /// Paintings begun, and the number of the one shown.
    int m_ordered = 0;
    int m_shown = 0;
    QList<Callback> m_waiting;
};

} // namespace tarvex
