/*
 * Loads one dish, fills the page and opens the screen once the picture has loaded or failed. Only
 * after the opening transition does it turn to the wines: it reuses the list in
 * main.primaryBevList or requests one, then hands it to the pairings panel. That list and the wine
 * answer live in main, so they can outlast this screen when the guest goes on to a wine. Leaving
 * in another way destroys the list.
 */
#include "screens/menu/MenuDetailScreen.h"

#include "config/LooseValue.h"
#include "config/UIStrings.h"
#include "controls/lists/BeverageList.h"
#include "screens/menu/DishPage.h"
#include "screens/menu/PairingsPanel.h"

#include <QJsonArray>

namespace tarvex {

MenuDetailScreen::MenuDetailScreen()
{
    setSkin("MenuDetailScreenSkin");
    m_pairings = new PairingsPanel(this, [this](int wineId) { screen_menudetail_leave(wineId); });
}

// An unreadable answer for the dish and one for its wines arrive as the same error, and
// m_awaitsPairings tells them apart. Only the second is handled here, by bringing back the normal
// top bar.
bool MenuDetailScreen::handleRequestError(AppEvent error)
{
    m_pairings->showSpinner(false);
    // The page is of use without its wines, and asking again would not make their answer readable.
    if (!m_awaitsPairings || error != AppEvent::JSON_PARSE_ERROR)
        return false;
    main.sprTopBar->showWithTitle(TopBar::Mode::Normal);
    return true;
}

void MenuDetailScreen::preinit()
{
    main.glassList = false;
    const FormFields request{{"query", "item"},
                             {"lang", main.selData.langId},
                             {"ct", Settings::ctMenu_Num},
                             {"id", main.selData.menuArticleId},
                             {"os", Settings::iPadVersion ? "ios" : "android"}};
    main.jsonClient.loadServerData(request, step(),
                                   [this](const QJsonObject& answer) { screen_menudetail_info_loaded(answer); });
}

void MenuDetailScreen::screen_menudetail_info_loaded(const QJsonObject& answer)
{
    m_dish = answer["data"].toObject();
    // A missing "data" member also ends here, since toObject() then gives an empty object.
    if (m_dish.isEmpty())
        return main.jsonClient.reportUnusableAnswer();
    main.selData.ctId = Settings::ctWine_Num;
    DishPage::fill(part("mcInterface"), m_dish, answer["settings"].toObject());

    auto* holder = part<Picture>("mcHolder");
    if (DishPage::isTextMenu(m_dish))
        holder->setScaling(Scaling::Stretch);
    // The callback ignores whether the picture loaded, so a failed one does not keep the page from
    // opening. The return keeps the fallback below from calling initScreen() a second time.
    if (const QUrl address = DishPage::pictureAddress(m_dish); !address.isEmpty())
        return holder->showImage(address, [this](bool) { initScreen(); });
    holder->setSkin("MenuFallbackBkg");
    initScreen();
}

void MenuDetailScreen::init()
{
    main.titleBarText =
        UIStrings::loc(DishPage::isTextMenu(m_dish) ? "PUB_Menu_MenuDetail_Title" : "PUB_Menu_Detail_Title");
    main.sprLoadScreen->hideLoading(TopBar::Mode::NoButtons);
    main.transitions.showTransition(main.transitions.slide(), [this] { screen_menudetail_init_done(); });
}

void MenuDetailScreen::screen_menudetail_init_done()
{
    main.sprTopBar->showWithTitle(TopBar::Mode::Normal);
    const QString pairings = toText(m_dish.value("pairings_id"));
    // Both an empty text and "0" mean that no wine is paired with the dish.
    if (pairings.isEmpty() || pairings == "0")
        return;
    // A list that is still there spares the request, and main.dbListData is then read as it
    // stands.
    if (main.primaryBevList)
        return screen_menudetail_pairings_loaded();

    // Set before the request, because handleRequestError() relies on it while the answer is
    // outstanding.
    m_awaitsPairings = true;
    m_pairings->showSpinner(true);
    main.selData.menuPairingParams = {{"query", "list"},
                                      {"lang", main.selData.langId},
                                      {"pagsupport", 1},
                                      {"ct", Settings::ctWine_Num},
                                      {"pairing", pairings}};
    main.jsonClient.loadServerData(main.selData.menuPairingParams, step(), [this](const QJsonObject& answer) {
        main.dbListData = answer;
        screen_menudetail_pairings_loaded();
    });
}

void MenuDetailScreen::screen_menudetail_pairings_loaded()
{
    m_awaitsPairings = false;
    m_pairings->showSpinner(false);
    main.sprTopBar->showWithTitle(TopBar::Mode::Normal);
    // This runs for a kept list too, so main.dbListData must still hold the wine answer at that
    // point.
    if (isTruthy(main.dbListData.value("emptyquery")) || main.dbListData.value("items").toArray().isEmpty())
        return;
    // Built once only. A list that was kept is offered again as it is.
    if (!main.primaryBevList)
        main.primaryBevList =
            new BeverageList(main.dbListData, m_pairings->listSpinner(), BeverageList::pricesOf(main.dbListData));
    m_pairings->offer(main.primaryBevList.as<BeverageList>());
}

void MenuDetailScreen::screen_menudetail_leave(int wineId)
{
    main.selData.ctData = {{"ct_typecode", Settings::ctMenu_TypeCode}, {"text", UIStrings::loc("PUB_Wine")}};
    main.selData.articleId = wineId;
    // close() reads this to decide whether the list survives, so it has to be set before the
    // screen is switched.
    m_goingToWine = true;
    main.sprLoadScreen->showLoading();
    main.switchToScreen(Screens::Detail, {}, Snapshot::TakeAndHold);
}

void MenuDetailScreen::close()
{
    // On the way to a wine the list stays in main and merely loses its events, and the pairing
    // request is kept with it. Without a list there is nothing to keep, and the parameters are
    // cleared even then.
    if (auto* list = main.primaryBevList.as<BeverageList>(); list && m_goingToWine)
        return list->removeAllEvents();
    main.selData.menuPairingParams = {};
    destroyDisplayObject(main.primaryBevList);
}

} // namespace tarvex
