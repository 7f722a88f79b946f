/*
 * Leads the guest through world, continent and type list, writing each choice into the shared
 * selection from which the tree reads. A step has two halves: the first prepares the selection and
 * may pass over a step without a real choice, the second, ending in _init, rebuilds the view.
 * Between them the leaving picture is held, and at the end reveal slides the new view in once the
 * map is painted. Type first, the type list comes before the map, and a chosen country leads
 * straight to the result list.
 */
#include "screens/typemap/TypeScreen.h"

#include "base/Json.h"
#include "base/Text.h"
#include "config/UIStrings.h"
#include "controls/map/MapButtons.h"
#include "controls/map/WorldMap.h"
#include "screens/typemap/ContinentMenu.h"
#include "screens/typemap/MapSideMenu.h"
#include "shell/Util.h"

namespace tarvex {

namespace {

using ZoomState = Main::ZoomState;

constexpr auto continentStep = "screen_type_map_continent"_L1;
constexpr auto countryStep = "screen_type_map_country"_L1;

// The order of the tests matters, as highlights and tags have no type id. Up to ctWine_Num the
// light depends on the type, so type 4 gives ct1_4; above it, all types share the light of their
// category.
QString lightOf(const TypeChoice& choice, int ctId)
{
    if (choice.highlight)
        return "selection";
    if (choice.tagId != 0)
        return "tag";
    return ctId > Settings::ctWine_Num ? "ct" + QString::number(ctId) : "ct1_" + QString::number(choice.typeId);
}

QUrl iconOf(const TypeChoice& choice)
{
    if (choice.icon <= 0)
        return {};
    return Util::asset(Settings::assetPrefix_Image_TagIcon + u'_' + zeroPad(choice.icon, 2), "png");
}

} // namespace

TypeScreen::TypeScreen()
    : m_selection(main.selData)
    , m_tree(main.selData, main.glassList)
    , m_backFromHighlightsNoResults(std::exchange(main.selData.backFromHighlightsNoResults, false))
{
    m_selection.highlight = m_selection.worldHighlight = false;

    addStep(Steps::typeMap, &TypeScreen::screen_type_map, &TypeScreen::screen_type_map_init);
    addStep(continentStep, &TypeScreen::screen_type_map_continent, &TypeScreen::screen_type_map_continent_init);
    addStep(countryStep, &TypeScreen::screen_type_map_country, &TypeScreen::screen_type_map_country_init);

    setSkin("TypeScreenSkin");
    m_map = part<WorldMap>("mcMapContent");
    m_continentMenu = part<ContinentMenu>("mcContinentUI");
    m_sideMenu = part<MapSideMenu>("mcSideMenu");
    m_allCountriesButton = part<MapAllCountriesButton>("acButton");

    m_allCountriesButton->doFunction = [this] { chooseAllCountries(); };
    connect(m_continentMenu, &ContinentMenu::chosen, this, &TypeScreen::chooseContinent);
    connect(m_map, &WorldMap::countryPressed, this, &TypeScreen::chooseCountry);
    // The map reports continents at every zoom, but a press on one is a choice only in the world
    // view.
    connect(m_map, &WorldMap::continentPressed, this, [this](int continentId) {
        if (main.zoomState == ZoomState::World)
            chooseContinent(continentId);
    });
}

void TypeScreen::cleanUp()
{
    m_sideMenu->clear();
}

WayBack TypeScreen::wayBack(const QString&) const
{
    // With nothing available, the guest is still looking at the previous screen's picture.
    return {.picture = isDisplayed() ? WayBack::Picture::Screen : WayBack::Picture::None};
}

void TypeScreen::screen_type_map()
{
    // A types-only category always goes to its list. Type first does so only until a type is
    // chosen; when chooseType comes back here with a typeId, the map follows.
    if (m_tree.startsWithTypes() && (!m_tree.isTypeFirst() || m_selection.typeId == 0))
        return prepareTypeList();
    if (m_selection.mapDisabled)
        return chooseAllCountries();

    const QList<int> continents = m_tree.activeCountries().keys();
    if (continents.isEmpty())
        return showNothingAvailable();
    // Kept in main because the continent step reads it too: with one continent that has one
    // country, both steps are passed over.
    main.skipWorldMap = continents.size() == 1;
    if (main.skipWorldMap) {
        m_selection.continentId = continents.first();
        return screen_type_map_continent();
    }
    // Or a guest who has come back could not choose the same country again.
    m_selection.countryId = 0;
    holdLeavingPicture([this] { initScreen(Steps::typeMap); });
}

void TypeScreen::screen_type_map_init()
{
    arrange(ZoomState::World);
    m_map->zoomOutToWorld();
    // Follows the zoom, because the buttons take their places from the map.
    m_continentMenu->show(m_tree, *m_map);
    reveal(UIStrings::loc("PUB_Msg_Continent"));
}

void TypeScreen::showNothingAvailable()
{
    // Back leaves the last entry for the one before, so it would do nothing when the start flow had nothing to ask.
    if (main.history().size() < 2)
        main.addHistory({objectName(), Steps::typeMap});
    // Without a type, a type-first category opens its type list again when this step is next
    // entered, instead of ending here once more.
    m_selection.typeId = 0;
    main.titleBarText = UIStrings::loc("PUB_Msg_NoAvailableArticles");
    main.sprLoadScreen->showLoading(LoadOverlay::Mode::Bare);
    main.sprLoadScreen->hideLoading();
}

void TypeScreen::screen_type_map_continent()
{
    // chooseCountry ignores the country already selected, so the id is reset to let the guest pick
    // the same one again.
    m_selection.countryId = 0;
    m_selection.allCountries = false;
    m_selection.continentData = m_tree.continent(m_selection.continentId);

    const QList<QJsonObject> countries = m_tree.offeredIn(m_selection.continentData);
    // A single country is passed over only if the world was as well. A guest who chose the
    // continent by hand still sees its one country.
    if (main.skipWorldMap && countries.size() == 1) {
        m_selection.countryId = toInt(countries.first()["id"]);
        return screen_type_map_country();
    }
    holdLeavingPicture([this] { initScreen(continentStep); });
}

void TypeScreen::screen_type_map_continent_init()
{
    arrange(ZoomState::Continent);
    m_map->zoomToContinent(m_selection.continentId);

    QList<MapSideMenu::Entry> entries;
    for (const QJsonObject& country : m_tree.offeredIn(m_selection.continentData)) {
        const auto choose = [this, id = toInt(country["id"])] { chooseCountry(m_selection.continentId, id); };
        entries.append({.text = toText(country["text"]), .light = {}, .icon = {}, .action = choose});
    }
    // These entries have no icons, so the reveal starts from within this call.
    m_sideMenu->show(UIStrings::loc("PUB_Msg_Country"), entries, MapSideMenu::Layout::OneColumn,
                     [this] { reveal(m_tree.continentTitle()); });
}

void TypeScreen::screen_type_map_country()
{
    m_selection.countryData =
        filterById(m_selection.continentData.value("items"), m_selection.countryId).value_or(QJsonObject());

    // Type first, the country completes the choice and the list follows. On the way back that
    // would send the guest forward again, so the type list is prepared instead.
    if (m_tree.isTypeFirst() && m_selection.countryId > 0 && !main.goingBack)
        throughOverlay(&TypeScreen::goToList);
    else if (main.zoomState == ZoomState::Country)
        prepareTypeList();
    else
        throughOverlay(&TypeScreen::prepareTypeList);
}

void TypeScreen::prepareTypeList()
{
    if (m_tree.startsWithTypes()) {
        // This is the first choice, so nothing of a way that the guest has come back from may narrow the next list.
        m_selection.typeId = m_selection.countryId = 0;
        m_selection.allCountries = false;
    } else if (m_selection.allCountries) {
        // The union takes the place of a country, so typeSource and chooseType read the merged
        // types as they would those of one country.
        m_selection.countryData = m_tree.allCountriesUnion();
    }
    // The order is fixed: first the leaving picture is held, then the background is changed, and
    // its callback opens the step. Changing the background first would show in the held picture.
    holdLeavingPicture([this] {
        Util::showBackgroundImage(m_selection.ctId, part<Picture>("mcBkg"), whileOpen(step(), [this] {
                                      // Another country of the small map takes the place of the one before.
                                      if (main.history().endsWith({objectName(), countryStep}))
                                          main.removeLastHistoryEntry();
                                      initScreen(countryStep);
                                  }));
    });
}

void TypeScreen::screen_type_map_country_init()
{
    arrange(ZoomState::Country);
    const bool ofOneCountry = !m_tree.startsWithTypes() && !m_selection.allCountries;
    // Must follow arrange, which makes the map visible. The small map stays only for the types of
    // one country, and only if selectCountry accepts it.
    part<QQuickItem>("mcMap")->setVisible(ofOneCountry && m_map->selectCountry(m_selection.countryId));

    QList<MapSideMenu::Entry> entries;
    for (const TypeChoice& choice : m_tree.typeChoices(m_backFromHighlightsNoResults)) {
        // The action copies the choice, since the list it comes from is gone when the loop ends.
        entries.append({.text = choice.text,
                        .light = lightOf(choice, m_selection.ctId),
                        .icon = iconOf(choice),
                        .action = [this, choice] { chooseType(choice); }});
    }
    // Tags may have icons, so the reveal can come later than this call.
    m_sideMenu->show(UIStrings::loc("PUB_Msg_Type"), entries, MapSideMenu::Layout::Columns,
                     whileOpen(step(), [this] { reveal(m_tree.typeListTitle()); }));
}

// Stores just the id; the continent step derives continentData from it.
void TypeScreen::chooseContinent(int continentId)
{
    m_selection.continentId = continentId;
    throughOverlay(&TypeScreen::screen_type_map_continent);
}

void TypeScreen::chooseCountry(int continentId, int countryId)
{
    if (countryId == 0 || countryId == m_selection.countryId)
        return;
    m_selection.continentId = continentId;
    // Set before the step is called, which looks the country up in this data. On the map the
    // country may lie in another continent than the last one.
    m_selection.continentData = m_tree.continent(continentId);
    m_selection.countryId = countryId;
    screen_type_map_country();
}

void TypeScreen::chooseAllCountries()
{
    // Set before branching, because prepareTypeList reads it to build the union. Type first, the
    // type is known already, so the list is next.
    m_selection.allCountries = true;
    m_allCountriesButton->hide();
    if (m_tree.isTypeFirst())
        throughOverlay(&TypeScreen::goToList);
    else
        screen_type_map_country();
}

void TypeScreen::chooseType(const TypeChoice& choice)
{
    if (choice.typeId == 0 && choice.tagId == 0 && !choice.highlight)
        return;
    m_selection.highlight = choice.highlight;
    m_selection.typeId = choice.typeId;
    m_selection.tagId = choice.tagId;
    // Despite its name, this takes the text of a type as well as that of a tag.
    m_selection.tagText = choice.highlight ? QString() : choice.text;
    m_selection.typeData = filterById(m_tree.typeSource().value("items"), choice.typeId).value_or(QJsonObject());

    // Tags and highlights carry no type to read continents from, so even type first they go
    // straight to the list.
    const bool leadsToMap = m_tree.isTypeFirst() && choice.typeId != 0;
    throughOverlay(leadsToMap ? &TypeScreen::screen_type_map : &TypeScreen::goToList);
}

void TypeScreen::goToList()
{
    m_selection.clearFilters();
    // A screen that was passed over without being displayed has no picture of its own to take, so
    // the former one is kept.
    main.switchToScreen(Screens::List, {}, isDisplayed() ? Snapshot::TakeAndHold : Snapshot::KeepAndHold);
}

void TypeScreen::throughOverlay(void (TypeScreen::*next)())
{
    main.sprLoadScreen->showLoadingDo(step(), std::bind_front(next, this));
}

void TypeScreen::holdLeavingPicture(const Callback& then)
{
    if (!isDisplayed() || main.goingBack)
        return then();
    // The callback is copied into the lambda, as the reference may be gone by the time the capture
    // is done.
    main.transitions.captureFromScreen(ScreenTransitions::GpuLayer::Included, whileOpen(this, [this, then] {
                                           main.showStaticCanvas();
                                           then();
                                       }));
}

void TypeScreen::arrange(ZoomState zoomState)
{
    const bool showsTypes = zoomState == ZoomState::Country;
    main.zoomState = zoomState;
    // In the world and continent views the choice of all countries is open again.
    if (!showsTypes)
        m_selection.allCountries = false;

    part("mcType")->setFrame(showsTypes ? 2 : 1);
    part("mcBkg")->setVisible(showsTypes);
    part<QQuickItem>("mcMap")->setVisible(true);
    m_continentMenu->setVisible(zoomState == ZoomState::World);
    m_sideMenu->setVisible(zoomState != ZoomState::World);
    // Stays hidden during the slide; revealPainted shows it afterwards where it applies.
    m_allCountriesButton->hide();
    // In the type list of a category that starts with types no place has been chosen yet, so the
    // map is left as it is.
    if (!showsTypes || !m_tree.startsWithTypes())
        m_map->activateCountries(m_tree.activeCountries(),
                                 m_tree.isTypeFirst() ? MapTint::ActiveContinent : MapTint::None);
}

void TypeScreen::reveal(const QString& title)
{
    // The arriving picture is to show the map as it now is, which is painted on another thread.
    m_map->whenPainted(step(), [this, title] { revealPainted(title); });
}

void TypeScreen::revealPainted(const QString& title)
{
    if (Settings::enableAudio)
        main.media.startSoundPlayback(Util::asset(Settings::assetPrefix_Audio_Type + "_01"_L1, "mp3"));

    main.titleBarText = title;
    showBar(TopBar::Mode::NoButtons);
    // The bar has no buttons while the pictures slide and gets them back at the end. All countries
    // is offered only where a continent or country is still to be chosen.
    main.transitions.showTransition(main.transitions.slide(), [this] {
        main.sprTopBar->showUI(TopBar::Mode::Normal);
        if (main.zoomState != ZoomState::Country)
            m_allCountriesButton->show(UIStrings::loc("PUB_Btn_AllCountries"));
    });
}

} // namespace tarvex
