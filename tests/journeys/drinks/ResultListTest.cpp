/*
 * Plays journeys through the drinks result list: filters, letter bar, drop-downs, paging, errors
 * and the ways in and out. A guest drives the program by touch while a test server answers, which
 * can be told to fail, stall or alter its answers. Many journeys skip the way to the list with
 * jumpToSpanishReds, which writes the choices straight into the shared selection data. What a
 * search found is read from the search data, what is displayed from the list itself, and the
 * requests received show whether the server was asked.
 */
#include "base/Json.h"
#include "controls/lists/BeverageList.h"
#include "support/Walks.h"

namespace tarvex::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Fault = TestServer::Fault;

namespace {

const QString spanishReds = "Red Wines from Spain";
const QString noMatch = "Nothing matches your choice";

/// Spares a journey the way there, unless it goes back.
Guest& jumpToSpanishReds(Guest& guest)
{
    SelDataHeap& choices = guest.startInCategory(1).main().selData;
    choices.countryId = 724;
    choices.typeId = 6;
    choices.countryData = {{"text", "Spain"}};
    choices.typeData = {{"text", "Red"}};
    // As an earlier guest leaves it who goes home from a paired wine. No page of this list may be asked with it.
    choices.menuPairingParams = {{"query", "list"}, {"pairing", "1"}};
    return guest.open(Screens::List);
}

/// Null when a message stands in its place.
BeverageList* listOnShow(const Guest& guest)
{
    const QList<QQuickItem*> lists = guest.parts("beverageList");
    // Two lists at once would mean that one was not taken away; with none, value(0) gives null and
    // so does the cast.
    EXPECT_LE(lists.size(), 1);
    return qobject_cast<BeverageList*>(lists.value(0));
}

int rowsOnShow(const Guest& guest)
{
    return listOnShow(guest) ? listOnShow(guest)->rowCount() : 0;
}

QStringList namesFound(const Guest& guest)
{
    QStringList names;
    // Reads the records of the search, not the rows on display, which rowsOnShow counts.
    for (const QJsonObject& item : records(guest.main().dbSearchData.value("items")))
        names << item["name"].toString();
    // Sorts by character code, so an accented capital comes after the plain ones: Ibón before
    // Ícaro, and Quebrada before Ícaro as well.
    names.sort();
    return names;
}

QPointF placeOfLetter(const Guest& guest, char letter)
{
    const QRectF strip = guest.boxOf(guest.part("mcTouch"));
    // The strip is 26 equal cells, and the half aims at a cell's middle: A lies at 0.5 and Z at
    // 25.5 cells.
    return {strip.left() + (letter - 'A' + 0.5) * strip.width() / 26, strip.center().y()};
}

Guest& pressLetter(Guest& guest, char letter)
{
    return guest.pressAt(placeOfLetter(guest, letter));
}

Guest& uncheck(Guest& guest, const QString& field)
{
    return guest.pressAt(guest.boxOf(guest.part("mcFlt_" + field)).topLeft() + QPointF(20, 20));
}

Guest& scrollToEnd(Guest& guest)
{
    BeverageList* list = listOnShow(guest);
    // Stops 300 short of the end, so that the last stretch is dragged by a finger, as a guest
    // reaches it; the drag of 500 is more than enough.
    list->scrollTo(list->maxScrollPosition() - 300);
    return guest.settle().drag({700, 700}, {700, 200});
}

Guest& pressRow(Guest& guest)
{
    return guest.pressAt({700, 150});
}

} // namespace

TEST(ResultList, APagedListIsSearchedOnTheServerAndAShortOneOnTheTabletWithTheSameOutcome)
{
    enum class Way { Server, Tablet, OfflineCopy };
    for (const Way way : {Way::Server, Way::Tablet, Way::OfflineCopy}) {
        SCOPED_TRACE(static_cast<int>(way));
        Guest guest({.offline = way == Way::OfflineCopy});
        // Switches paging off, so that the whole list of 25 comes at once and can be searched
        // without the server; otherwise the first page holds 20.
        if (way == Way::Tablet)
            guest.server.sql("UPDATE configuracion SET valor = '0' WHERE clave = 'EnablePagedList'");
        EXPECT_EQ(jumpToSpanishReds(guest).title(), spanishReds);
        const int allRows = way == Way::Tablet ? 25 : 20;
        EXPECT_EQ(rowsOnShow(guest), allRows);

        guest.press("Appellation").press("Jumilla");
        EXPECT_THAT(namesFound(guest), ElementsAre("Quebrada Honda Monastrell", "Ícaro Descalzo"));
        guest.press("Price").press("30 € to 50 €");
        EXPECT_THAT(namesFound(guest), ElementsAre("Ícaro Descalzo"));
        EXPECT_EQ(rowsOnShow(guest), 1);
        guest.press("Grapes").press("Cabernet Sauvignon");
        EXPECT_TRUE(guest.sees(noMatch));
        EXPECT_EQ(rowsOnShow(guest), 0);
        // Each choice so far has narrowed the result: two wines from Jumilla, one of them at 30 to
        // 50 €, none of Cabernet Sauvignon. Without the appellation the other two filters stay and
        // find a wine again.
        uncheck(guest, "do");
        EXPECT_THAT(namesFound(guest), ElementsAre("Umbría del Quebrantahuesos"));
        EXPECT_FALSE(guest.sees(noMatch));

        // A letter replaces the filters, as the vanished price shows, and takes Í for I. A filter
        // in turn replaces the letter: Alto Mirlo does not begin with I.
        pressLetter(guest, 'I');
        EXPECT_THAT(namesFound(guest), ElementsAre("Ibón de Urdiel Garnacha", "Ícaro Descalzo"));
        EXPECT_FALSE(guest.sees("30 € to 50 €"));
        guest.press("Vintage").press("2012");
        EXPECT_THAT(namesFound(guest), ElementsAre("Alto Mirlo Gran Reserva"));
        EXPECT_THAT(guest.parts("mcLetterFocus"), IsEmpty());

        uncheck(guest, "anada");
        EXPECT_EQ(rowsOnShow(guest), allRows);
        // Paged, the list is asked for once, then one search each for Jumilla, the price, the
        // grape, the dropped appellation, the letter and the vintage, which makes 7. Dropping the
        // last filter brings back the whole list without asking. The tablet asks once for the
        // list, and the offline copy not at all.
        EXPECT_THAT(guest.server.requests("type=6"), SizeIs(way == Way::Server ? 7 : way == Way::Tablet ? 1 : 0));
    }
}

TEST(ResultList, TheLetterBarSelectsOnlyALetterInUseThatTheFingerIsLiftedFrom)
{
    Guest guest;
    // Scrolls away from the top, to show later that clearing a search goes back there.
    jumpToSpanishReds(guest).drag({700, 600}, {700, 200});
    BeverageList* wholeList = listOnShow(guest);

    // Three ways that select nothing: lifting from X, which is shown but not in use, straying to
    // (30, 500) and coming back, and lifting 8 pixels to the right of the middle of Z.
    guest.fingerDown(placeOfLetter(guest, 'A')).moveFinger(placeOfLetter(guest, 'X'));
    EXPECT_EQ(guest.textOf("txtLetter"), "X");
    guest.fingerUp();
    guest.fingerDown(placeOfLetter(guest, 'A')).moveFinger({30, 500}).moveFinger(placeOfLetter(guest, 'A')).fingerUp();
    guest.fingerDown(placeOfLetter(guest, 'Z')).moveFinger(placeOfLetter(guest, 'Z') + QPointF(8, 0)).fingerUp();
    EXPECT_THAT(guest.settle().server.requests("initial="), IsEmpty());
    EXPECT_THAT(guest.parts("mcLetterFocus"), IsEmpty());

    guest.useTouch();
    // The bar stays in reach beside an open drop-down, and closes it.
    guest.press("Grapes").drag(placeOfLetter(guest, 'A'), placeOfLetter(guest, 'Z'));
    EXPECT_THAT(namesFound(guest), ElementsAre("Zarzal Viejo Joven"));
    EXPECT_EQ(guest.main().selData.currentFilterInitial_xPos, 273);
    EXPECT_THAT(guest.parts("mcListContainer"), IsEmpty());

    guest.pressPart("mcBtnClear");
    // The same object, not a new list with the same rows: it is kept while a search result is
    // shown in its place.
    EXPECT_EQ(listOnShow(guest), wholeList);
    EXPECT_EQ(wholeList->scrollPosition(), 0);
    EXPECT_EQ(rowsOnShow(pressLetter(guest, 'V')), 3);
    EXPECT_EQ(listOnShow(pressLetter(guest, 'A')), wholeList);
}

TEST(ResultList, TheDropDownTellsATapFromADragAndSpringsBackAtItsEnds)
{
    Guest guest;
    jumpToSpanishReds(guest).tap("Price").wait(100ms);
    EXPECT_THAT(guest.parts("mcHand"), IsEmpty());
    guest.pressPart("mcCloseArea").tap("Appellation").wait(100ms);
    EXPECT_THAT(guest.parts("mcHand"), SizeIs(1));

    const QRectF canvas = guest.boxOf(guest.part("mcCanvas"));
    const auto yOf = [&](const QString& text) { return guest.positionOf(text).y(); };
    const QPointF first = guest.positionOf("Bierzo");
    // Pulled beyond its start, the list follows the finger the full 120 pixels and returns to the
    // exact place once let go.
    guest.fingerDown(first).moveFinger(first + QPointF(0, 120));
    EXPECT_THAT(guest.parts("mcHand"), IsEmpty());
    EXPECT_NEAR(yOf("Bierzo"), first.y() + 120, 1);
    guest.fingerUp().settle();
    EXPECT_EQ(yOf("Bierzo"), first.y());

    guest.drag(canvas.center() + QPointF(0, 200), canvas.center() - QPointF(0, 200), 100ms);
    // At the other end the gap below the last entry equals the gap above the first.
    EXPECT_DOUBLE_EQ(canvas.bottom() - yOf("Toro"), first.y() - canvas.top());
    EXPECT_FALSE(Clock::timeToNextCall());
    EXPECT_THAT(guest.server.requests("field"), IsEmpty());

    // A finger that only creeps is tapping. The next drop-down opens while this one is still shrinking.
    const QPointF last = guest.positionOf("Toro");
    guest.fingerDown(last).moveFinger(last - QPointF(0, 12)).fingerUp().wait(100ms);
    guest.press("Vintage");
    EXPECT_THAT(namesFound(guest), ElementsAre("Escarcha Tinta de Toro", "Helada Negra"));
    EXPECT_EQ(guest.boxOf(guest.part("mcCanvas")), canvas);
    guest.pressAt({200, 70});
    EXPECT_EQ(guest.texts().count("Appellation"), 1);
    EXPECT_THAT(guest.server.requests("field"), SizeIs(1));
}

TEST(ResultList, FailedListsPagesAndSearchesAreRetried)
{
    Guest guest;
    // The last argument is how often the rule applies, so that Retry meets a working server.
    guest.server.fail("type=6", Fault::Status500, 1);
    EXPECT_EQ(jumpToSpanishReds(guest).press("Retry").title(), spanishReds);

    guest.server.reply("initial=H", "<html>", 1);
    pressLetter(guest, 'H');
    EXPECT_TRUE(guest.sees("Searching"));
    EXPECT_THAT(guest.press("Grapes").parts("mcListContainer"), IsEmpty());
    EXPECT_EQ(guest.press("Retry").title(), spanishReds);
    EXPECT_THAT(namesFound(guest), ElementsAre("Helada Negra"));
    guest.pressPart("mcBtnClear");

    // A search takes the place of a page that has failed, and the list asks for it anew afterwards.
    guest.server.fail("fromrow=20", Fault::Status500, 2);
    EXPECT_TRUE(scrollToEnd(guest).sees("Retry"));
    EXPECT_EQ(pressLetter(guest, 'H').title(), spanishReds);
    EXPECT_THAT(guest.parts("mcListBottomSpinnerIcon"), IsEmpty());
    EXPECT_THAT(scrollToEnd(guest.pressPart("mcBtnClear")).parts("mcListBottomSpinnerIcon"), SizeIs(1));
    EXPECT_EQ(guest.press("Retry").title(), spanishReds);
    EXPECT_EQ(rowsOnShow(guest), 25);
}

TEST(ResultList, ASearchResultPagesByItsOwnQueryAndCanBeDroppedWhileAPageHasFailed)
{
    Guest guest;
    // With pages of 3, the four wines under A already need a second page, asked for from row 3
    // with the letter in the query.
    guest.server.sql("UPDATE configuracion SET valor = '3' WHERE clave = 'PagedList_Initial'");
    jumpToSpanishReds(guest);
    EXPECT_EQ(rowsOnShow(scrollToEnd(pressLetter(guest, 'A'))), 4);
    EXPECT_THAT(guest.server.requests("initial=A&fromrow=3"), SizeIs(1));

    guest.server.fail("fromrow", Fault::Status500, 1);
    EXPECT_TRUE(scrollToEnd(guest.press("Grapes").press("Garnacha")).sees("Retry"));
    EXPECT_EQ(uncheck(guest, "componente").title(), spanishReds);
    EXPECT_FALSE(guest.sees("Retry"));
    EXPECT_EQ(rowsOnShow(guest), 3);
}

TEST(ResultList, BackAndHomeMakeASearchThatIsUnderWayVoid)
{
    Guest guest;
    guest.server.fail("initial=", Fault::Stall);
    jumpToTypeMap(guest, 1).press("Europe").press("Spain").press("Red").tap(placeOfLetter(guest, 'A')).wait(1s);
    EXPECT_TRUE(guest.sees("Searching"));
    // The stall holds the answer back until 50 ms after Back, so it arrives for a list that is
    // being left. It must not bring that list back.
    guest.tapPart("btnBack").wait(50ms);
    guest.server.release();
    EXPECT_EQ(guest.settle().screen(), Screens::Type);
    EXPECT_FALSE(guest.main().primaryBevList || guest.main().searchBevList);

    EXPECT_EQ(rowsOnShow(guest.press("Red")), 20);
    EXPECT_THAT(guest.parts("mcLetterFocus"), IsEmpty());
    guest.tap(placeOfLetter(guest, 'A')).wait(1s).home().server.release();
    // Waits as long as a request may take, so that a time limit left running would show itself
    // too.
    EXPECT_EQ(guest.wait(Settings::jsonTimeout).screen(), Screens::Home);
    EXPECT_TRUE(guest.isReady());
}

TEST(ResultList, TheReturnFromADetailPageFindsTheListsAsTheyWereLeft)
{
    // The iOS variant also hides the list for the way out.
    Guest guest({.variant = "ios"});
    jumpToSpanishReds(guest).press("Appellation").press("Rioja").drag({700, 600}, {700, 300});
    const double position = listOnShow(guest)->scrollPosition();
    EXPECT_EQ(pressRow(guest).screen(), Screens::Detail);
    EXPECT_EQ(guest.back().title(), spanishReds);
    EXPECT_EQ(rowsOnShow(guest), 7);
    EXPECT_EQ(listOnShow(guest)->scrollPosition(), position);
    EXPECT_THAT(guest.texts(), Contains("Rioja"));
    // One request for the list and one for Rioja; coming back from the detail page asks for
    // neither again.
    EXPECT_THAT(guest.server.requests("type=6"), SizeIs(2));

    // The same row can be opened again.
    EXPECT_EQ(pressRow(guest).screen(), Screens::Detail);
    EXPECT_EQ(rowsOnShow(scrollToEnd(uncheck(guest.back(), "do"))), 25);

    // Now that every page is there, the tablet searches by itself.
    pressLetter(pressRow(guest).back(), 'Z');
    EXPECT_THAT(guest.server.requests("initial="), IsEmpty());
    const QRectF bubble = guest.boxOf(guest.part("mcLetterFocus"));
    pressRow(guest).back();
    EXPECT_EQ(guest.textOf("txtLetter"), "Z");
    EXPECT_NEAR(guest.boxOf(guest.part("mcLetterFocus")).x(), bubble.x(), 1);
    EXPECT_EQ(rowsOnShow(guest.pressPart("mcBtnClear")), 25);
}

TEST(ResultList, ASingleArticleOpensAtOnceAndBackReturnsToTheStepThatLedToIt)
{
    Guest guest;
    guest.server.patch("query=list", [](QJsonObject& answer) { answer["singleitemid"] = "17"; });
    EXPECT_EQ(walkToWines(guest).screen(), Screens::List) << "highlights are always listed";
    EXPECT_EQ(guest.press("See the full list").press("Europe").press("Spain").press("Red").screen(), Screens::Detail);
    EXPECT_TRUE(guest.sees("Helada Negra"));
    // Back must lead past the list: returning there would open the one article again at once.
    EXPECT_EQ(guest.back().press("Red").screen(), Screens::Detail);
}

TEST(ResultList, TheHighlightsLeadToTheCompleteListAndComeBackWithoutWhatWasChosenThere)
{
    Guest guest;
    guest.server.patch("tagid", [](QJsonObject& answer) { answer.remove("singleitemid"); });
    EXPECT_EQ(walkToWines(guest).title(), "Wines: Sommelier's choice");
    EXPECT_THAT(guest.parts("mcAlphabet"), IsEmpty());
    guest.press("Type").press("Sweet").press("See the full list").press("Europe").press("Spain");
    EXPECT_EQ(guest.press("Private cellar").title(), "Wines from Spain: Private cellar");
    EXPECT_FALSE(guest.sees("Price"));

    EXPECT_EQ(guest.back().back().back().back().title(), "Wines: Sommelier's choice");
    // Four steps back undo Private cellar, Spain, Europe and the full list. Equal queries show
    // that nothing chosen on the way is left in the request.
    EXPECT_EQ(guest.server.requests("query=list").last(), guest.server.requests("query=list").first());
    EXPECT_FALSE(pressRow(guest).server.requests("query=item").last().contains("tagid"));
}

TEST(ResultList, AnEmptyAnswerLeadsToTheMapOnlyFromTheFirstHighlightsByTheGlass)
{
    Guest guest;
    guest.server.reply("query=list", R"({"items": "none"})");
    EXPECT_EQ(walkToWinesByTheGlass(guest).screen(), Screens::Type);
    EXPECT_TRUE(guest.isReady());
    guest.press("Europe").press("Spain").press("Red");
    // Beyond the first highlights an empty list ends at the start flow's not-found step.
    EXPECT_EQ(guest.main().currentScreen->functionName(), Steps::initialNotFound);
    EXPECT_TRUE(guest.isReady());
}

TEST(ResultList, MalformedAnswersAndBrokenBackgroundsStillGiveAList)
{
    for (const int theme : {Settings::classicTheme, Settings::modernTheme}) {
        Guest guest({.theme = theme});
        guest.writeFile("tq_img_bkg_list.jpg", "no picture");
        guest.writeFile("tq_img_bkg_sidelist.jpg", "no picture");
        guest.server.reply("query=list", R"({"items": [{"id": 1, "name": "Lone", "field2_id": "4"}, 7, {}],
            "pagedlist": "yes", "pricerange": null, "fonts": [], "fields": [null, {"num": 2e9, "label": "Far"},
            {"num": -1}, {"num": 1, "label": "Bare", "items": 3},
            {"num": "2", "label": "Odd", "items": [{"id": 3, "text": null}, {"id": "4", "text": 1999}, 5]}]})");
        EXPECT_TRUE(jumpToSpanishReds(guest).isReady());
        EXPECT_FALSE(guest.sees("Far"));

        guest.press("Bare").pressPart("mcCloseArea").press("Odd");
        EXPECT_THAT(guest.parts("sprFltItem_3"), IsEmpty());
        // The number 1999 serves as a text, and its id, the text "4", matches the 4 in Lone's
        // field2_id.
        EXPECT_THAT(namesFound(guest.press("1999")), ElementsAre("Lone"));
    }
}

} // namespace tarvex::test
