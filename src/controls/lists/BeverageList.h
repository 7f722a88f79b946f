#pragma once

#include "base/FormFields.h"
#include "controls/lists/TouchList.h"

namespace tarvex {

/// The vertical list of drinks: a result list, a search result, or the wines that go with a dish. It lies to the right
/// of the side panel, and loads the next page of a paged answer when the guest reaches its end.
///
/// The descriptors of the fields always come from Main::dbListData.
class BeverageList : public TouchList {
    Q_OBJECT

public:
    enum class Prices { Shown, Hidden };

    /// \a answer is Main::dbListData or Main::dbSearchData itself: the pages that are loaded are added to it.
    /// \a waitIcon is shown while a page loads.
    BeverageList(QJsonObject& answer, QQuickItem* waitIcon, Prices prices = Prices::Shown);

    /// What the "hideprice" of an answer asks for.
    static Prices pricesOf(const QJsonObject& answer);

    /// Replaces the rows by those of \a answer, whose counters paging follows from now on.
    void updateList(QJsonObject& answer);
    void setWaitIcon(QQuickItem* waitIcon);

    /// Arms paging when the answer has rows that are not loaded yet.
    void addScrollEndEventIfNeeded();
    void addScrollEndEvent();
    void removeScrollEndEvent();
    void removeAllEvents() override;

protected:
    void close() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void formatRows();
    void scrollEnd();
    void nextPage_load();
    void nextPage_loaded(const QJsonObject& page);
    FormFields nextPageQuery() const;
    /// Drops the page that is loading, if any. The next scroll to the end asks for it again.
    void giveUpPage();
    void endLoading();

    QJsonObject* m_answer;
    Live<QQuickItem> m_waitIcon;
    const Prices m_prices;
    bool m_armed = false;
    bool m_loading = false;
    Live<> m_request;
};

} // namespace tarvex
