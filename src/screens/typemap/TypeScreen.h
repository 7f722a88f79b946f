#pragma once

#include "screens/typemap/DrinkTree.h"
#include "shell/GenericScreen.h"

namespace tarvex {

class ContinentMenu;
class MapAllCountriesButton;
class MapSideMenu;
class WorldMap;

/// Where a guest narrows a drinks category down to one result list: by continent, country and type, or with the type
/// first. It sends no request, and a step that leaves no choice is passed over.
///
/// Each step is built from the selection alone, so that it looks the same however the guest has come to it.
class TypeScreen : public GenericScreen {
    Q_OBJECT

public:
    TypeScreen();

    void cleanUp() override;
    WayBack wayBack(const QString& targetScreen) const override;

private:
    // The world

    void screen_type_map();
    void screen_type_map_init();
    void showNothingAvailable();

    // A continent and its countries

    void screen_type_map_continent();
    void screen_type_map_continent_init();

    // The types

    void screen_type_map_country();
    void prepareTypeList();
    void screen_type_map_country_init();

    // The guest's choices

    void chooseContinent(int continentId);
    void chooseCountry(int continentId, int countryId);
    void chooseAllCountries();
    void chooseType(const TypeChoice& choice);
    void goToList();

    void throughOverlay(void (TypeScreen::*next)());
    /// Takes the picture from which the next step slides in, unless the shell has done so, and holds it over the
    /// screen. \a then changes the screen, once the picture is drawn.
    void holdLeavingPicture(const Callback& then);
    void arrange(Main::ZoomState zoomState);
    void reveal(const QString& title);
    void revealPainted(const QString& title);

    SelDataHeap& m_selection;
    const DrinkTree m_tree;
    const bool m_backFromHighlightsNoResults;
    WorldMap* m_map;
    ContinentMenu* m_continentMenu;
    MapSideMenu* m_sideMenu;
    MapAllCountriesButton* m_allCountriesButton;
};

} // namespace tarvex
