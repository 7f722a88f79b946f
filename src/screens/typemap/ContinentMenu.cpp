/*
 * Labels, enables and places the continent buttons each time the world is shown, from what the
 * drink tree offers and where the map puts a coordinate. Ids run from 1 to
 * WorldOutlines::continentCount, so the button and the anchorage of an id both lie at index id -
 * 1. A press only emits chosen; the receiver changes the selection.
 */
#include "screens/typemap/ContinentMenu.h"

#include "config/LooseValue.h"
#include "controls/map/MapButtons.h"
#include "controls/map/WorldMap.h"
#include "controls/map/WorldOutlines.h"
#include "screens/typemap/DrinkTree.h"
#include "shell/Main.h"

namespace tarvex {

namespace {

/// A button hangs off its continent's coast: one of its upper corners lies at this place.
struct Anchorage {
    double longitude;
    double latitude;
    Qt::Corner corner = Qt::TopRightCorner;
};

// The rows follow the continent ids, the first being id 1, so they must not be reordered alone. A
// row without a corner hangs by its upper right one.
constexpr std::array<Anchorage, WorldOutlines::continentCount> anchorages{{
    {-15, 45},
    {-120, 28},
    {-96, 10},
    {-78, -21},
    {134, 27, Qt::TopLeftCorner},
    {109, -22},
    {7, -11},
}};

void moor(MapListButton* button, const Anchorage& anchorage, const WorldMap& map)
{
    // The text is fitted first because the left edge depends on the width. A right corner at x =
    // 150 with a width of 180 would give -30, which the clamp turns into 8.
    constexpr int widest = 184;
    constexpr double margin = 8;
    button->fitToText(widest);
    const QPointF corner = map.positionOf(anchorage.longitude, anchorage.latitude);
    const double left = anchorage.corner == Qt::TopLeftCorner ? corner.x() : corner.x() - button->width();
    button->setX(qRound(std::clamp(left, margin, map.width() - margin - button->width())));
    button->setY(qRound(corner.y()));
}

} // namespace

ContinentMenu::ContinentMenu(QQuickItem* parent)
    : Clip(parent)
{
    for (int id = 1; id <= WorldOutlines::continentCount; ++id) {
        auto* button = new MapListButton(this);
        button->setObjectName("mcBtnCont" + QString::number(id));
        button->doFunction = [this, id] { emit chosen(id); };
        m_buttons << button;
    }
}

void ContinentMenu::show(const DrinkTree& tree, const WorldMap& map)
{
    for (int id = 1; id <= WorldOutlines::continentCount; ++id) {
        MapListButton* button = m_buttons[id - 1];
        const QJsonObject continent = tree.continent(id);
        const bool active = !tree.offeredIn(continent).isEmpty();
        button->disabled = !active;
        button->setOpacity(active ? 1 : 0.4);
        button->setButtonText(active ? toText(continent["text"]) : QString());
        button->part("mcLight")->setVisible(false);
        if (active && !Settings::isClassicTheme())
            button->setIndicatorColor(Main::getInstance().appTheme.getRandomRainbowColor());
        // Comes after setButtonText, as moor measures the text now set.
        moor(button, anchorages.at(id - 1), map);
    }
}

} // namespace tarvex
