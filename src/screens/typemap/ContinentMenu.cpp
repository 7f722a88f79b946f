#include "screens/typemap/ContinentMenu.h"

#include "config/LooseValue.h"
#include "controls/map/MapButtons.h"
#include "controls/map/WorldMap.h"
#include "controls/map/WorldOutlines.h"
#include "screens/typemap/DrinkTree.h"
#include "shell/Main.h"

namespace tarvex {

namespace {

struct Place {
    double longitude;
    double latitude;
};

/// Where the middle of each button's upper edge lies.
constexpr std::array<Place, WorldOutlines::continentCount> anchorages{{
    {-40, 42},
    {-145, 31},
    {-121, 11},
    {-105, -24},
    {72, 1},
    {111, -39},
    {-16, -27},
}};

} // namespace

ContinentMenu::ContinentMenu(QQuickItem* parent)
    : Clip(parent)
{
    for (int id = 1; id <= WorldOutlines::continentCount; ++id) {
        auto* button = new MapListButton(this);
        button->setObjectName("mcBtnCont" + QString::number(id));
        button->setWidth(Settings::iPadVersion ? 164 : 180);
        button->doFunction = [this, id] { emit chosen(id); };
        m_buttons << button;
    }
}

void ContinentMenu::show(const DrinkTree& tree, const WorldMap& map)
{
    for (int id = 1; id <= WorldOutlines::continentCount; ++id) {
        MapListButton* button = m_buttons[id - 1];
        const auto [longitude, latitude] = anchorages.at(id - 1);
        const QPointF anchorage = mapFromItem(&map, map.positionOf(longitude, latitude));
        button->setPosition((anchorage - QPointF(button->width() / 2, 0)).toPoint());

        const QJsonObject continent = tree.continent(id);
        const bool active = !tree.offeredIn(continent).isEmpty();
        button->disabled = !active;
        button->setOpacity(active ? 1 : 0.4);
        button->setButtonText(active ? toText(continent["text"]) : QString());
        button->part("mcLight")->setVisible(false);
        if (active && !Settings::isClassicTheme())
            button->setIndicatorColor(Main::getInstance().appTheme.getRandomRainbowColor());
    }
}

} // namespace tarvex
