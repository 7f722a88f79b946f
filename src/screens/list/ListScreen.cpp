#include "screens/list/ListScreen.h"

#include "base/Json.h"
#include "config/UIStrings.h"
#include "controls/buttons/HighlightButton.h"
#include "controls/lists/BeverageList.h"
#include "display/Tween.h"
#include "screens/list/ListQueries.h"
#include "screens/list/SearchPanel.h"
#include "shell/Util.h"

namespace tarvex {

ListScreen::ListScreen()
{
    setSkin("ListScreenSkin");
    gpuStage()->setSkin("ListBackground");
    m_panel = part<SearchPanel>("mcSearch");
}

void ListScreen::preinit()
{
    if (main.primaryBevList)
        screen_list_background_show();
    else
        requestList();
}

void ListScreen::requestList()
{
    SelDataHeap& choices = main.selData;
    choices.clearFilters();
    // Home from a paired wine's page leaves the dish's query behind, and further pages would be asked with it.
    choices.menuPairingParams = {};
    main.numSelection = 0;
    if (main.goingBack && choices.initialHighlightsShown) {
        choices.highlight = choices.worldHighlight = true;
        choices.allCountries = false;
    }
    // A tag that was chosen on the way to an earlier list would reach the detail page's query.
    if (choices.highlight)
        choices.tagId = 0;
    choices.params = listQuery(choices, main.glassList);
    main.jsonClient.loadServerData(choices.params, step(), [this](const QJsonObject& answer) { takeAnswer(answer); });
}

void ListScreen::takeAnswer(const QJsonObject& answer)
{
    main.dbListData = answer;
    if (records(answer["items"]).isEmpty())
        return leaveEmptyList();

    // The list is not recorded, so Back from the article returns to the step that led here.
    if (const int articleId = toInt(answer["singleitemid"]); articleId != 0 && !main.selData.highlight) {
        main.media.stopAllPlayback();
        main.selData.articleId = articleId;
        return main.switchToScreen(Screens::Detail, {}, Snapshot::Keep);
    }

    Settings::fontSizes.list.replace(answer["fonts"]);
    screen_list_background_show();
}

void ListScreen::leaveEmptyList()
{
    SelDataHeap& choices = main.selData;
    if (!choices.highlight || !main.glassList || choices.initialHighlightsSkipped)
        return main.switchToScreen(Screens::Initial, Steps::initialNotFound, Snapshot::Keep);

    // No highlight is served by the glass, but other drinks may be.
    choices.initialHighlightsSkipped = choices.backFromHighlightsNoResults = true;
    choices.highlight = choices.worldHighlight = false;
    main.switchToScreen(Screens::Type, Steps::typeMap, Snapshot::Keep);
}

void ListScreen::screen_list_background_show()
{
    gpuStage()->part("qListBkg")->setColor(Settings::themeListBackgroundColor);
    showPicture(gpuStage()->part<Picture>("siBkgContainer"),
                Settings::themeListBackgroundImage ? Util::asset(Settings::assetFile_Image_ListBkg, "jpg") : QUrl(),
                [this] { screen_list_sidebkg_show(); });
}

void ListScreen::screen_list_sidebkg_show()
{
    showPicture(m_panel->part<Picture>("mcSideBackground"),
                Settings::themeListSideBackgroundImage ? Util::asset(Settings::assetFile_Image_SideListBkg, "jpg")
                                                       : QUrl(),
                [this] { initScreen(); });
}

void ListScreen::showPicture(Picture* picture, const QUrl& address, const Callback& next)
{
    if (address.isEmpty())
        next();
    else
        picture->showImage(address, whileOpen(step(), [next](bool) { next(); }));
}

void ListScreen::init()
{
    const QJsonValue pages = main.dbListData.value("pagedlist");
    main.selData.longList = toInt(pages["total"]) > std::max(toInt(pages["shown"]), 0);
    main.titleBarText = listTitle(main.selData, main.glassList);
    main.media.stopAllPlayback();

    m_panel->prepare(main.dbListData);
    listenToSearchPanel();
    if (main.selData.worldHighlight)
        addHighlightButton();
    // Each takes milliseconds to build, so the list comes in a turn of its own.
    Clock::after(0ms, step(), [this] { showList(); });
}

void ListScreen::showList()
{
    const bool returning = main.primaryBevList;
    if (returning) {
        hostList(main.primaryBevList.as<BeverageList>());
        if (main.searchBevList)
            hostList(main.searchBevList.as<BeverageList>());
    } else {
        main.primaryBevList = createList(main.dbListData);
    }
    listOnShow()->setOpacity(0);
    listOnShow()->setVisible(true);
    if (returning)
        screen_list_init_ready();
    else
        listOnShow()->addCreationCompleteEvent(whileOpen(step(), [this] { screen_list_init_ready(); }));
}

void ListScreen::close()
{
    for (BeverageList* list : {main.primaryBevList.as<BeverageList>(), main.searchBevList.as<BeverageList>()}) {
        if (list && m_goingDetail) {
            list->removeAllEvents();
            list->setVisible(false);
        } else {
            destroyDisplayObject(list);
        }
    }
}

BeverageList* ListScreen::createList(QJsonObject& answer)
{
    auto* list = new BeverageList(answer, part("mcListBottomSpinnerIcon"), BeverageList::pricesOf(main.dbListData));
    hostList(list);
    return list;
}

void ListScreen::hostList(BeverageList* list)
{
    gpuStage()->addChild(list);
    list->setWaitIcon(part("mcListBottomSpinnerIcon"));
    list->clearSelection();
    list->addItemSelectEvent([this](int articleId) { goToDetail(articleId); });
    list->addScrollEndEventIfNeeded();
}

BeverageList* ListScreen::listOnShow() const
{
    return (main.searchBevList ? main.searchBevList : main.primaryBevList).as<BeverageList>();
}

void ListScreen::screen_list_init_ready()
{
    main.sprLoadScreen->hideLoading(TopBar::Mode::NoButtons);
    main.transitions.showTransition(main.transitions.slide(), [this] {
        main.sprTopBar->showWithTitle(TopBar::Mode::Normal);
        Util::fadeIn(listOnShow(), step());
        // Not the fade's completion: a list that is dropped while it fades would take the button with it.
        if (m_hlButton) {
            Clock::after(Settings::listAnimationStartDelay + Settings::listAnimationTime, step(),
                         [this] { slideHighlightButtonIn(); });
        }
    });
}

void ListScreen::screen_list_hide()
{
    if (Settings::iPadVersion && listOnShow())
        listOnShow()->setOpacity(0);
}

void ListScreen::addHighlightButton()
{
    m_hlButton = new HighlightButton(this);
    m_hlButton->setPosition({-m_hlButton->width(), height() - Settings::highlightButtonPositionFromBottomY});
    m_hlButton->setButtonText(UIStrings::loc("PUB_Btn_GoComplete"));
    m_hlButton->buttonTextField()->setOpacity(0);
    m_hlButton->setVisible(false);
    m_hlButton->doFunction = [this] { goToCompleteList(); };
}

void ListScreen::slideHighlightButtonIn()
{
    m_hlButton->setVisible(true);
    Tween(m_hlButton, Settings::listHlButtonAnimationTime)
        .to("x", 0)
        .easing(Ease::Out)
        .delay(Settings::listHlButtonAnimationStartDelay)
        .start([this] {
            Tween(m_hlButton->buttonTextField().item(), Settings::iconAnimationTime).to("opacity", 1).start([this] {
                m_hlButton->showArrow();
            });
        });
}

void ListScreen::goToCompleteList()
{
    SelDataHeap& choices = main.selData;
    choices.initialHighlightsSkipped = true;
    choices.continentData = choices.countryData = choices.typeData = {};
    choices.continentId = choices.countryId = choices.typeId = 0;
    choices.highlight = choices.worldHighlight = false;
    choices.clearFilters();
    // The answer to a search would give the top bar its buttons back, over the overlay.
    main.jsonClient.cancel();
    main.sprLoadScreen->showLoadingDo(
        step(), [this] { main.switchToScreen(Screens::Type, Steps::typeMap, Snapshot::TakeAndHold); });
}

void ListScreen::goToDetail(int articleId)
{
    // A finger may be lifted from its row after another has begun to leave the screen.
    if (main.sprLoadScreen->isShown())
        return;
    main.selData.articleId = articleId;
    m_goingDetail = true;
    screen_list_hide();
    main.sprLoadScreen->showLoading();
    main.switchToScreen(Screens::Detail, {}, Snapshot::TakeAndHold);
}

} // namespace tarvex
