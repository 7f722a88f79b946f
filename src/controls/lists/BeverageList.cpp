/*
 * Shows a list answer and extends it page by page. The answer belongs to the caller and is grown
 * in place through a pointer, so it has to live as long as the list uses it. Once armed, a scroll
 * that rests near the end sends one request, with a loading row last and the list disabled. Either
 * nextPage_loaded() takes the answer or giveUpPage() drops the request, and both clean up through
 * endLoading(). The constructor does not arm paging; that takes a call of
 * addScrollEndEventIfNeeded().
 */
#include "controls/lists/BeverageList.h"

#include "base/Json.h"
#include "controls/lists/BeverageRows.h"
#include "shell/GenericScreen.h"

namespace tarvex {

namespace {

/// A scroll that comes to rest closer than this to the end asks for the next page.
constexpr int pagingDistance = 50;

QList<BeverageRow> rowsOf(const QJsonObject& answer, BeverageList::Prices prices)
{
    const Main& main = Main::getInstance();
    return buildBeverageRows(answer["items"], {.listAnswer = main.dbListData,
                                               .ctId = main.selData.ctId,
                                               .typeId = main.selData.typeId,
                                               .glassList = main.glassList,
                                               .hidePrices = prices == BeverageList::Prices::Hidden});
}

int pagingCounter(const QJsonObject& answer, const QString& name)
{
    return toInt(answer["pagedlist"][name]);
}

void addPage(QJsonObject& answer, const QJsonObject& page)
{
    // Taken out rather than read, so that appending does not first copy an array the answer still
    // holds.
    QJsonArray items = answer.take("items").toArray();
    for (const QJsonObject& item : records(page["items"]))
        items.append(item);
    answer["items"] = items;

    QJsonObject counters = answer["pagedlist"].toObject();
    // With 50 shown and a page whose "count" is 25, this becomes 75. That number is also the next
    // request's "fromrow".
    counters["shown"] = qint64(pagingCounter(answer, "shown")) + toInt(page["count"]);
    answer["pagedlist"] = counters;
}

} // namespace

BeverageList::BeverageList(QJsonObject& answer, QQuickItem* waitIcon, Prices prices)
    : TouchList("BeverageListSkin", Qt::Vertical)
    , m_answer(&answer)
    , m_waitIcon(waitIcon)
    , m_prices(prices)
{
    setObjectName("beverageList");
    setPosition(QPoint(Settings::themeListPosLeft, Settings::topBarHeight));
    if (Settings::themeTopBarColor != Settings::brandVars().mainCorporateColor)
        setThumbColor(Settings::themeTopBarColor);
    connect(this, &TouchList::scrollCompleted, this, &BeverageList::scrollEnd);
    formatRows();
    updateList(answer);
}

BeverageList::Prices BeverageList::pricesOf(const QJsonObject& answer)
{
    return isTruthy(answer["hideprice"]) ? Prices::Hidden : Prices::Shown;
}

void BeverageList::updateList(QJsonObject& answer)
{
    // Has to come before the rows change: it removes the last row, which is the loading row only
    // while the old rows stand.
    giveUpPage();
    m_answer = &answer;
    setRows(rowsOf(answer, m_prices));
}

void BeverageList::setWaitIcon(QQuickItem* waitIcon)
{
    m_waitIcon = waitIcon;
}

void BeverageList::addScrollEndEventIfNeeded()
{
    if (pagingCounter(*m_answer, "shown") < pagingCounter(*m_answer, "total"))
        addScrollEndEvent();
}

void BeverageList::addScrollEndEvent()
{
    m_armed = true;
}

void BeverageList::removeScrollEndEvent()
{
    m_armed = false;
}

void BeverageList::removeAllEvents()
{
    TouchList::removeAllEvents();
    giveUpPage();
    // Comes after giveUpPage(), which may arm paging again.
    removeScrollEndEvent();
}

void BeverageList::close()
{
    removeAllEvents();
}

void BeverageList::itemChange(ItemChange change, const ItemChangeData& data)
{
    TouchList::itemChange(change, data);
    // The search that hides a list also takes the place of its request, whose answer will then never come.
    if (change == ItemVisibleHasChanged && !data.boolValue)
        giveUpPage();
}

void BeverageList::formatRows()
{
    const FontSizeBlock& sizes = Settings::fontSizes.list;
    const int priceGain = Settings::isClassicTheme() ? 1 : 0;
    const QVariantMap format{{"nameSize", sizes["txtName"]},
                             {"infoSize", sizes["txtItemInfo"]},
                             {"priceSize", sizes["txtPriceX"] + priceGain},
                             {"secondPriceSize", sizes["txtSecCurrencyPriceX"] + priceGain},
                             {"labelColor", QColor::fromRgb(Settings::themeListLabelsColor)},
                             {"textColor", QColor::fromRgb(Settings::themeDefaultTextColor)}};
    skin()->setProperty("format", format);
}

void BeverageList::scrollEnd()
{
    // With a maximum of 1000, resting at 951 asks for a page and resting at 950 does not.
    if (m_armed && !m_loading && isVisible() && scrollPosition() > maxScrollPosition() - pagingDistance)
        nextPage_load();
}

void BeverageList::nextPage_load()
{
    removeScrollEndEvent();
    m_loading = true;
    // Read before the loading row goes in, since that row can move the maximum.
    const double end = maxScrollPosition();
    insertRows(rowCount(), QList{BeverageRow{.loadingbox = true}});
    scrollTo(end + Settings::themeListLoadingScrollHeight, Settings::touchListAutoScrollAnimationTime);
    setEnabled(false);
    if (m_waitIcon)
        m_waitIcon->setVisible(true);

    Main& main = Main::getInstance();
    // A child of the current step, so it goes when the step goes; endLoading() can release it
    // sooner.
    m_request = new QObject(main.currentScreen->step());
    main.jsonClient.loadServerData(nextPageQuery(), m_request, std::bind_front(&BeverageList::nextPage_loaded, this));
}

void BeverageList::nextPage_loaded(const QJsonObject& page)
{
    // The loading row is not counted: with 50 drinks and that row, this is 50, the index just
    // before it.
    const int loaded = rowCount() - 1;
    // The new rows go in before the loading row goes out, or the view would jump back to its old end.
    insertRows(loaded, rowsOf(page, m_prices));
    // Has to precede addScrollEndEventIfNeeded(), which compares the enlarged "shown" with
    // "total".
    addPage(*m_answer, page);
    endLoading();
    // Without new rows the glide towards the loading row would end beyond the list, and ask for them again.
    if (rowCount() == loaded)
        scrollTo(maxScrollPosition());
    addScrollEndEventIfNeeded();

    // After a Retry the bar still says that something is loading.
    Main& main = Main::getInstance();
    if (main.sprTopBar->uiType() == TopBar::Mode::Loading && !main.sprLoadScreen->isShown())
        main.sprTopBar->showWithTitle(TopBar::Mode::Normal);
}

FormFields BeverageList::nextPageQuery() const
{
    const Main& main = Main::getInstance();
    // The next page has to repeat the query that filled the list: pairing parameters win if there
    // are some, then the search's for the search list, then the plain ones.
    FormFields query = main.selData.menuPairingParams;
    if (query.isEmpty())
        query = main.searchBevList == this ? main.selData.searchParams : main.selData.params;
    return query.set("fromrow", pagingCounter(*m_answer, "shown")).set("ajaxload", "1");
}

void BeverageList::giveUpPage()
{
    if (!m_loading)
        return;
    endLoading();
    // Replaces the glide towards the loading row, which has just been removed.
    scrollTo(scrollPosition());
    // The counters have not moved, so a later scroll to the end asks for the same page again.
    addScrollEndEventIfNeeded();
}

void BeverageList::endLoading()
{
    m_loading = false;
    closeAndRelease(m_request);
    // Relies on the loading row being last, which is why new rows are inserted before it.
    removeLastRow();
    if (m_waitIcon)
        m_waitIcon->setVisible(false);
    setEnabled(true);
}

} // namespace tarvex
