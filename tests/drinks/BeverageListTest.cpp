/*
 * Drives the beverage list through a simulated guest and a test server: taps, drags, paging,
 * failed requests and thumbnails. The fixture opens an otherwise empty screen, loads a list answer
 * into dbListData and builds the list from it, so the answer must have arrived before the list
 * exists. The tests then scroll, let time pass and look at rows, scroll position and the requests
 * the server recorded.
 */
#include "controls/lists/BeverageList.h"

#include "base/Json.h"
#include "support/Guest.h"

#include <gmock/gmock.h>

namespace tarvex::test {

namespace {

using testing::ElementsAre;

class EmptyScreen : public GenericScreen {
    void preinit() override { initScreen(); }
    void init() override
    {
        main.removeCanvas();
        main.sprLoadScreen->hideLoading();
    }
};

/// The sample's red wines, on a screen of their own.
class DrinksList : public testing::Test {
protected:
    void SetUp() override
    {
        Main& main = guest.startInCategory(1).main();
        main.registerScreen("EmptyScreen", [] { return new EmptyScreen; });
        guest.open("EmptyScreen");
        main.selData.params = {{"query", "list"}, {"lang", 1},         {"pagsupport", 1},
                               {"ct", 1},         {"allcountries", 1}, {"type", 6}};
        main.jsonClient.loadServerData(main.selData.params, &main,
                                       [&main](const QJsonObject& answer) { main.dbListData = answer; });
        finishPendingWork();

        waitIcon = new Clip(main.currentScreen);
        waitIcon->setVisible(false);
        list = main.currentScreen->addChild(new BeverageList(main.dbListData, waitIcon));
        list->addScrollEndEventIfNeeded();
        firstPage = list->rowCount();
    }

    // Jumps to the end, glides back by the distance in 100 ms, then waits long enough for the
    // scroll to finish and for the loading it triggers at rest.
    void restAboveTheEnd(double distance)
    {
        list->scrollTo(list->maxScrollPosition());
        list->scrollTo(list->maxScrollPosition() - distance, 100ms);
        guest.wait(1500ms);
    }

    QStringList pagesAskedFor() const
    {
        QStringList starts;
        for (const FormFields& request : guest.server.requests("ajaxload=1"))
            starts << request.value("fromrow");
        return starts;
    }

    // A row can have a thumbnail part before its picture is there, so parts marked empty are not
    // counted.
    qsizetype thumbnailsShown() const
    {
        return std::ranges::count_if(guest.parts("thumbnail"),
                                     [](const QQuickItem* item) { return !item->property("empty").toBool(); });
    }

    Guest guest;
    Clip* waitIcon = nullptr;
    BeverageList* list = nullptr;
    int firstPage = 0;
};

} // namespace

TEST_F(DrinksList, ATapSelectsAndADragScrolls)
{
    QList<int> selected;
    list->addItemSelectEvent([&](int id) { selected << id; });
    const int secondId = toInt(guest.main().dbListData["items"].toArray().at(1)["id"]);
    guest.useTouch();

    // The second press on a selected row reports nothing, so the id arrives once. Clearing the
    // selection lets the same row report again, and the drag after it must not add a third id.
    guest.pressAt({700, 400}).pressAt({700, 400});
    EXPECT_THAT(selected, ElementsAre(secondId));
    list->clearSelection();
    guest.pressAt({700, 400}).drag({700, 700}, {700, 300});
    EXPECT_THAT(selected, ElementsAre(secondId, secondId));
    EXPECT_GT(list->scrollPosition(), 300);

    guest.drag(guest.boxOf(guest.part("scrollThumb")).center(), {1270, 10});
    EXPECT_EQ(list->scrollPosition(), 0);
    guest.drag(guest.boxOf(guest.part("scrollThumb")).center(), {1270, 799});
    EXPECT_GT(list->rowCount(), firstPage);
}

TEST_F(DrinksList, LoadsAPageAtEachRestNearTheEndUntilItHasAll)
{
    // A reference, because the pages loaded later are added to this same object; a copy would keep
    // the size of the first page.
    const QJsonObject& answer = guest.main().dbListData;
    const int total = toInt(answer["pagedlist"]["total"]);
    restAboveTheEnd(50);
    EXPECT_THAT(pagesAskedFor(), ElementsAre());

    // Sends one malformed page, with a number for items. It adds no rows, and the same page has to
    // be asked for again at a later rest.
    guest.server.reply("ajaxload=1", R"({"items": 7, "count": 0})", 1);
    restAboveTheEnd(49);
    EXPECT_THAT(pagesAskedFor(), ElementsAre("20"));
    EXPECT_EQ(list->rowCount(), firstPage);
    EXPECT_EQ(list->scrollPosition(), list->maxScrollPosition());

    const double end = list->maxScrollPosition();
    restAboveTheEnd(49);
    EXPECT_EQ(list->scrollPosition(), end + 70);
    // Rests at least once more than there are pages left, to show that a complete list asks for
    // nothing. With 45 rows, pages would start at 20 and 40; the malformed try makes it 1 + 44 /
    // 20 = 3 requests.
    for (int rests = total / 20; rests > 0; --rests)
        restAboveTheEnd(0);
    EXPECT_EQ(pagesAskedFor().size(), 1 + (total - 1) / 20);
    EXPECT_EQ(list->rowCount(), total);
    EXPECT_EQ(answer["items"].toArray().size(), total);
    EXPECT_EQ(toInt(answer["pagedlist"]["shown"]), total);
}

TEST_F(DrinksList, APageThatFailsIsRetriedAndOneThatIsOvertakenLeavesTheListUsable)
{
    // The answer is held back until the list has been hidden, so it comes too late: the list must
    // drop it and still be enabled when shown again.
    guest.server.fail("ajaxload=1", TestServer::Fault::Stall, 1);
    restAboveTheEnd(0);
    EXPECT_FALSE(list->isEnabled());
    list->setVisible(false);
    guest.server.release();
    list->setVisible(true);
    guest.settle();
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(list->rowCount(), firstPage);

    // After the failure the list has one extra row and the wait icon stays until btnRight starts
    // the retry. The fault covers one request, so the retry succeeds.
    guest.server.fail("ajaxload=1", TestServer::Fault::Status500, 1);
    restAboveTheEnd(0);
    EXPECT_TRUE(waitIcon->isVisible());
    EXPECT_EQ(list->rowCount(), firstPage + 1);
    guest.pressPart("btnRight");
    EXPECT_FALSE(waitIcon->isVisible());
    EXPECT_TRUE(list->isEnabled());
    EXPECT_GT(list->rowCount(), firstPage + 1);
    EXPECT_TRUE(guest.main().sprTopBar->topButtonsVisible());
}

TEST_F(DrinksList, ThumbnailsComeOneAtATimeWhileItRestsAndAreKept)
{
    guest.wait(100ms);
    EXPECT_EQ(thumbnailsShown(), 1);
    guest.wait(200ms);
    EXPECT_EQ(thumbnailsShown(), 2);
    guest.settle();
    const qsizetype shown = thumbnailsShown();
    const qsizetype fetched = guest.server.requests("/tn/").size();

    // At 900 of 1000 ms the list is still moving, so no picture may show. On the way back, at 290
    // of 300 ms, the pictures are there without a new request, which shows that they were kept.
    list->scrollTo(3000, 1000ms);
    guest.wait(900ms);
    EXPECT_EQ(thumbnailsShown(), 0);
    list->scrollTo(0, 300ms);
    guest.wait(290ms);
    EXPECT_GE(thumbnailsShown(), shown);
    EXPECT_EQ(guest.server.requests("/tn/").size(), fetched);

    guest.server.fail("/tn/", TestServer::Fault::Status500);
    list->scrollTo(3000);
    guest.settle();
    EXPECT_EQ(guest.parts("placeholder").size(), guest.parts("thumbnail").size());
}

} // namespace tarvex::test
