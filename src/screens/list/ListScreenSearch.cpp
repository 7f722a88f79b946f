#include "base/Json.h"
#include "config/UIStrings.h"
#include "controls/lists/BeverageList.h"
#include "screens/list/ListQueries.h"
#include "screens/list/ListScreen.h"
#include "screens/list/SearchPanel.h"

namespace tarvex {

using UIStrings::loc;

void ListScreen::listenToSearchPanel()
{
    listen(m_panel, &SearchPanel::searchWanted, step(), [this] { screen_list_search_perform(); });
    listen(m_panel, &SearchPanel::filtersCleared, step(), [this] { screen_list_search_list_close(); });
    listen(m_panel, &SearchPanel::letterCleared, step(), [this] {
        screen_list_search_list_close();
        listOnShow()->scrollTo(0, Settings::touchListAutoScrollAnimationTime);
    });
}

void ListScreen::screen_list_search_perform()
{
    SelDataHeap& choices = main.selData;
    listOnShow()->setVisible(false);
    if (!choices.longList) {
        return screen_list_results(choices.currentFilterInitial.isEmpty()
                                       ? filterElements(choices.currentFilter, main.dbListData, m_panel->priceRanges())
                                       : filterElementsAlphabet(choices.currentFilterInitial, main.dbListData));
    }

    m_panel->lock();
    showMessage(Message::Searching);
    choices.searchParams = searchQuery(choices, m_panel->priceRanges());
    main.jsonClient.loadServerData(choices.searchParams, step(),
                                   [this](const QJsonObject& result) { screen_list_results(result); });
}

void ListScreen::screen_list_results(const QJsonObject& result)
{
    main.dbSearchData = result;
    const bool found = !isTruthy(result["emptyquery"]) && !records(result["items"]).isEmpty();
    if (auto* list = main.searchBevList.as<BeverageList>(); found && list) {
        list->removeScrollEndEvent();
        list->updateList(main.dbSearchData);
        list->addScrollEndEventIfNeeded();
        list->setVisible(true);
    } else if (found) {
        main.searchBevList = createList(main.dbSearchData);
    }
    showMessage(found ? Message::None : Message::NoMatch);
    m_panel->unlock();
    main.sprTopBar->showWithTitle(TopBar::Mode::Normal);
}

void ListScreen::screen_list_search_list_close()
{
    destroyDisplayObject(main.searchBevList);
    main.selData.searchParams = {};
    // A visit to a detail page may have cut its fade short.
    main.primaryBevList->setOpacity(1);
    main.primaryBevList->setVisible(true);
    showMessage(Message::None);
    // The bar may be offering to retry a page of the list that has just gone.
    main.sprTopBar->showWithTitle(TopBar::Mode::Normal);
}

void ListScreen::showMessage(Message message)
{
    Clip* line = part("mcMsgSearch");
    line->setVisible(message != Message::None);
    line->part("mcSpinnerIcon")->setVisible(message == Message::Searching);
    line->textField("txtMsg").setText(message == Message::Searching
                                          ? loc("PUB_Search_Loading") + ".\n" + loc("PUB_Title_Loading")
                                          : loc("PUB_Search_Msg_NoMatch"));
}

} // namespace tarvex
