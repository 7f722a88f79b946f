#pragma once

#include "shell/GenericScreen.h"

namespace tarvex {

class BeverageList;
class HighlightButton;
class SearchPanel;

/// The drinks that match the guest's choices, beside a search panel (ListScreenSearch.cpp). The application keeps the
/// answer and the lists during a visit to a detail page, and the screen then shows them again as they were left.
class ListScreen : public GenericScreen {
    Q_OBJECT

public:
    ListScreen();

    void aboutToGoBack() override { screen_list_hide(); }

private:
    void preinit() override;
    void init() override;
    void close() override;

    void requestList();
    void takeAnswer(const QJsonObject& answer);
    void leaveEmptyList();
    void screen_list_background_show();
    void screen_list_sidebkg_show();
    void showPicture(Picture* picture, const QUrl& address, const Callback& next);

    /// The list kept for the way back, or a new one.
    void showList();
    BeverageList* createList(QJsonObject& answer);
    void hostList(BeverageList* list);
    /// The search result when there is one, else the whole list.
    BeverageList* listOnShow() const;
    void screen_list_init_ready();
    void screen_list_hide();

    void addHighlightButton();
    void slideHighlightButtonIn();
    void goToCompleteList();
    void goToDetail(int articleId);

    void listenToSearchPanel();
    void screen_list_search_perform();
    void screen_list_results(const QJsonObject& result);
    void screen_list_search_list_close();
    enum class Message { None, Searching, NoMatch };
    void showMessage(Message message);

    SearchPanel* m_panel;
    HighlightButton* m_hlButton = nullptr;
    bool m_goingDetail = false;
};

} // namespace tarvex
