#pragma once

#include "display/Clip.h"

namespace tarvex {

class DrinkTree;
class MapListButton;
class WorldMap;

/// The seven buttons of the world view, each in the sea beside its continent.
class ContinentMenu : public tarvex::Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ContinentMenu(QQuickItem* parent = nullptr);

    /// Places the buttons over \a map, and disables those of the continents in which \a tree offers nothing.
    void show(const DrinkTree& tree, const WorldMap& map);

signals:
    void chosen(int continentId);

private:
    QList<MapListButton*> m_buttons;
};

} // namespace tarvex
