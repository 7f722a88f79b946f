/*
 * Walks guests through the start flow, from the home screen by way of language, eat or drink,
 * category and glass question to the screen that follows, and back again. The helper enter puts an
 * empty screen in the place of those that follow, so that the selection can be read as the flow
 * left it. The tests compare the recorded history steps, the shared selection and the requests the
 * server got, also with skipped steps, useless answers, absent pictures and hasty taps.
 */
#include "base/Json.h"
#include "support/Walks.h"

namespace tarvex::test {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const QString categoryPrompt = "What would you like to drink?";
const QString glassQuestion = "How would you like your wine?";

/// Takes the place of the screens that follow, so that what the start flow hands over stays as it was handed over.
class NextScreen : public GenericScreen {
    void preinit() override { initScreen(); }
    void init() override
    {
        main.removeCanvas();
        main.sprLoadScreen->hideLoading();
    }
};

/// Starts, and taps the home screen.
Guest& enter(Guest& guest)
{
    guest.start();
    // Registered after the start and before the first tap, so that the empty screens take these
    // names over in time.
    for (const auto name : {Screens::Type, Screens::List, Screens::MenuType})
        guest.main().registerScreen(name, [] { return new NextScreen; });
    return guest.pressPart("mcSleeve");
}

void keepCategories(Guest& guest, const QList<int>& ids)
{
    // The ids are captured by value, because the patch runs when the server answers, after this
    // function has returned.
    guest.server.patch("query=type", [ids](QJsonObject& answer) {
        QJsonArray kept;
        for (const int id : ids)
            kept << filterById(answer["type"], id).value();
        answer["type"] = kept;
    });
}

/// The start flow's entries in the history, without the beginning that all their names share.
QStringList recordedSteps(const Guest& guest)
{
    QStringList steps;
    // Taken by value, since remove changes the string in place and the history is to stay as it
    // is.
    for (HistoryEntry entry : guest.main().history()) {
        if (entry.screen == Screens::Initial)
            steps << entry.step.remove("screen_initial_");
    }
    return steps;
}

bool offersEatOrDrink(const Guest& guest)
{
    return guest.isReady() && guest.sees("eat") && guest.sees("drink") && guest.main().sprTopBar->topButtonsVisible();
}

QPointF middleOf(const Guest& guest, const QString& part)
{
    return guest.boxOf(guest.part(part)).center();
}

} // namespace

TEST(StartFlow, BackRetracesEveryStepOnlineAndOffline)
{
    for (const bool offline : {false, true}) {
        Guest guest({.offline = offline});
        EXPECT_THAT(enter(guest).texts(),
                    ElementsAre("English", "EN", "Español", "ES", "中文", "ZH", "La Higuera Azul"));
        EXPECT_TRUE(guest.press("Español").press("beber").press("Vinos").sees("* Una selección"));
        EXPECT_THAT(recordedSteps(guest),
                    ElementsAre("language_back", "eatdrink_back", "category_back", "category_options_back"));

        EXPECT_TRUE(guest.back().sees("¿Qué le apetece beber?"));
        EXPECT_FALSE(guest.sees("Una selección"));
        EXPECT_FALSE(guest.part("btnBack")->property("down").toBool());
        EXPECT_TRUE(guest.pressBackKey().sees("comer"));
        EXPECT_FALSE(guest.sees("Vinos"));
        EXPECT_FALSE(guest.back().main().sprTopBar->backButtonVisible());
        EXPECT_THAT(recordedSteps(guest), ElementsAre("language_back"));

        EXPECT_TRUE(guest.press("中文").press("酒水").sees("葡萄酒"));
        EXPECT_TRUE(guest.part("txtSelectMsg")->property("unicode").toBool());
        EXPECT_EQ(guest.home().screen(), Screens::Home);
        EXPECT_THAT(guest.server.requests("query=lang"), SizeIs(offline ? 0 : 2));
        // The categories are fetched once for each language chosen, here Spanish and Chinese;
        // going back between the steps does not fetch them again.
        EXPECT_THAT(guest.server.requests("query=type"), SizeIs(offline ? 0 : 2));
    }
}

TEST(StartFlow, HandsOverAFreshSelectionAndTakesTheGuestBack)
{
    Guest guest;
    enter(guest).press("English").press("drink");
    SelDataHeap& selection = guest.main().selData;
    // Leftovers of an earlier round, which the choice of a category has to clear.
    selection.countryId = selection.menuTypeId = 7;
    selection.allCountries = true;
    selection.currentFilter = {1};

    EXPECT_EQ(guest.press("Wines").press("By the glass *").screen(), Screens::List);
    EXPECT_TRUE(guest.main().glassList);
    EXPECT_EQ(selection.ctData["text"], "Wines");
    EXPECT_TRUE(selection.highlight && selection.worldHighlight && selection.initialHighlightsShown);
    EXPECT_FALSE(selection.countryId || selection.menuTypeId || selection.allCountries || selection.mapDisabled);
    EXPECT_THAT(selection.currentFilter, IsEmpty());

    // The way back leads past the glass question.
    EXPECT_TRUE(guest.back().sees(categoryPrompt));
    // The glass question has gone from the history too, so the next Back goes on to eat or drink.
    EXPECT_THAT(recordedSteps(guest), ElementsAre("language_back", "eatdrink_back", "category_back"));

    EXPECT_EQ(guest.press("Waters").main().history().last(), (HistoryEntry{Screens::Type, Steps::typeMap}));
    EXPECT_EQ(selection.ctId, 4);
    EXPECT_FALSE(guest.main().glassList || selection.highlight || selection.worldHighlight);
    // Waters come with the map disabled, and Beers must enable it again, as the flag outlives the
    // first choice in the shared selection.
    EXPECT_TRUE(selection.mapDisabled && selection.initialHighlightsSkipped);
    guest.back().press("Beers");
    EXPECT_FALSE(selection.mapDisabled);

    guest.main().dbMenuTypeData = {{"stale", true}};
    EXPECT_EQ(guest.back().back().press("eat").screen(), Screens::MenuType);
    EXPECT_TRUE(guest.main().dbMenuTypeData.isEmpty());
    EXPECT_TRUE(offersEatOrDrink(guest.back()));
    // One request for the whole journey: the categories are kept while the guest goes back and
    // forth.
    EXPECT_THAT(guest.server.requests("query=type"),
                ElementsAre(FormFields{{"query", "type"}, {"lang", 1}, {"invct", 1}}));
}

TEST(StartFlow, OneDrinkCategoryNeedsNoList)
{
    Guest guest;
    // Category 99 stands behind eat, as it alone leads to the menu, and 1 is wine. With one drink
    // left, drink goes straight to the glass question.
    keepCategories(guest, {99, 1});
    guest.server.patch("query=type", [](QJsonObject& answer) { answer["mapdisabled"] = true; });
    EXPECT_TRUE(enter(guest).press("English").press("drink").sees(glassQuestion));
    // Set beforehand, so that the choice of the bottle has something to reset.
    guest.main().glassList = true;
    guest.press("By the bottle");
    EXPECT_FALSE(guest.main().glassList);
    EXPECT_EQ(guest.main().selData.ctId, 1);
    EXPECT_TRUE(guest.main().selData.mapDisabled);

    EXPECT_TRUE(guest.back().sees(glassQuestion));
    // The skipped category list leaves no step, and so Back passes over it.
    EXPECT_THAT(recordedSteps(guest), ElementsAre("language_back", "eatdrink_back", "category_options_back"));
    EXPECT_TRUE(offersEatOrDrink(guest.back()));
    EXPECT_FALSE(guest.sees(glassQuestion));
}

TEST(StartFlow, StepsWithoutAChoiceAreSkippedInBothDirections)
{
    Guest guest;
    // With nothing to drink, the eat or drink question is skipped as well, both on the way to the
    // menu and on the way back to the languages.
    keepCategories(guest, {99});
    EXPECT_EQ(enter(guest).press("English").screen(), Screens::MenuType);
    EXPECT_TRUE(guest.back().sees("Español"));

    guest.server.clearRules();
    keepCategories(guest, {3});
    guest.server.reply("query=lang", R"({"languages": [{"id": 2, "code": "es", "name": "Español"}]})");
    // The first press still uses the languages already shown. After Home the single language and
    // the single category are both skipped, so the tap on the home screen leads to the type
    // screen.
    EXPECT_EQ(guest.press("English").home().pressPart("mcSleeve").screen(), Screens::Type);
    EXPECT_EQ(guest.main().selData.ctData["text"], "Cervezas");
    EXPECT_THAT(recordedSteps(guest), IsEmpty());
    EXPECT_EQ(guest.back().screen(), Screens::Home);
}

TEST(StartFlow, NothingFoundSaysSoAndLeadsBack)
{
    Guest guest;
    guest.server.patch(
        "query=type", [](QJsonObject& answer) { answer["type"] = "broken"; }, 1);
    EXPECT_TRUE(enter(guest).press("English").sees("Nothing is available"));
    EXPECT_FALSE(guest.back().sees("Nothing is available"));

    // Puts the flow in the position of a list that came up empty: the last entry goes and the
    // not-found step is opened directly.
    guest.press("English").press("eat").main().removeLastHistoryEntry();
    EXPECT_TRUE(guest.open(Screens::Initial, Steps::initialNotFound).sees("Nothing is available"));
    EXPECT_TRUE(guest.isReady());
    EXPECT_TRUE(guest.tap(middleOf(guest, "btnBack")).main().sprLoadScreen->isShown());
    EXPECT_TRUE(offersEatOrDrink(guest.settle()));
}

TEST(StartFlow, UselessAnswersCanBeAskedForAgain)
{
    Guest guest;
    // One answer without languages and one that is no object; each rule applies once, so Retry
    // gets the real answer.
    guest.server.reply("query=lang", "{}", 1);
    guest.server.reply("query=type", "[]", 1);
    EXPECT_EQ(enter(guest).main().sprTopBar->uiType(), TopBar::Mode::JsonLoadError);
    EXPECT_EQ(guest.press("Retry").title(), "La Higuera Azul");
    EXPECT_TRUE(offersEatOrDrink(guest.press("English").press("Retry")));

    guest.server.setListening(false);
    EXPECT_EQ(guest.back().press("Home").screen(), Screens::Home);
    EXPECT_TRUE(guest.isReady());

    guest.server.setListening(true);
    guest.server.reply("query=lang", R"({"fonts": {"txtSelectMsg": "40", "txtIconCtX": "20"}})");
    guest.server.reply("query=type", R"({"uistrings": 3, "type": [{"id": "x", "text": 5, "items": [null]},
                                                                 {"id": 77, "text": "Teas", "items": [1]}]})");
    guest.pressPart("mcSleeve");
    EXPECT_EQ(guest.parts("txtIconText").first()->property("size"), 20);
    EXPECT_EQ(guest.press("Teas").main().selData.ctId, 77);
}

TEST(StartFlow, MissingOrBrokenPicturesHideNoStep)
{
    for (const bool missing : {true, false}) {
        Guest guest;
        // An absent file and one that is no picture must both leave the step usable, forwards and
        // backwards.
        for (const auto* file : {"tq_img_bkg_initial.jpg", "tq_img_bkg_initial_eatdrink.jpg"})
            missing ? guest.removeFile(file) : guest.writeFile(file, "no picture");
        guest.removeFile("themes/modern/tq_theme_list_txa.xml");

        EXPECT_EQ(enter(guest).press("English").press("Beers").screen(), Screens::Type);
        EXPECT_TRUE(guest.back().sees(categoryPrompt));
        EXPECT_TRUE(guest.isReady());
        EXPECT_FALSE(guest.main().goingBack);
        EXPECT_TRUE(guest.back().sees("English"));
    }
}

TEST(StartFlow, ImpatientFingersMakeOneChoiceEach)
{
    Guest guest;
    // Here the last tap decides: one request goes out, and it is for Español, lang 2.
    enter(guest).tap("English").tap("English").wait(200ms).tap("Español").settle();
    EXPECT_THAT(guest.server.requests("query=type"),
                ElementsAre(FormFields{{"query", "type"}, {"lang", 2}, {"invct", 1}}));

    // The categories are all but in place when the second tap comes.
    guest.tap("beber").wait(50ms).tap("comer").wait(1000ms).tap("Cervezas").settle();
    // From here on the first tap counts and the one 100 ms later is ignored: Vinos, id 1, and then
    // Por copas.
    guest.tap("Vinos").wait(100ms).tap("Aguas").settle();
    guest.tap("Por copas *").wait(100ms).tap("Por botellas").settle();
    EXPECT_EQ(guest.main().selData.ctId, 1);
    EXPECT_TRUE(guest.main().glassList);

    const QPointF back = middleOf(guest.back(), "btnBack");
    // Two quick taps on Back make one step, from the categories to eat or drink, and the tap on
    // Aguas has no effect.
    guest.tap(back).tap(back).wait(100ms).tap("Aguas").settle();
    EXPECT_THAT(recordedSteps(guest), ElementsAre("language_back", "eatdrink_back"));

    guest.tapBoth(middleOf(guest, "mcDrink"), middleOf(guest, "mcEat")).settle();
    // Either finger may win, but just one: home, language, eat or drink and one step more make 4
    // entries.
    EXPECT_THAT(guest.main().history(), SizeIs(4));
    guest.back().press("beber").tapBoth(guest.positionOf("Vinos"), back).settle();
    // Back winning leaves 2 steps, and Vinos winning adds the glass question and makes 4; 3 would
    // mean that neither took effect.
    EXPECT_THAT(recordedSteps(guest).size(), testing::AnyOf(2, 4));
    EXPECT_TRUE(guest.isReady() && guest.main().sprTopBar->topButtonsVisible());
}

TEST(StartFlow, MoreThanSevenLanguagesTakeTwoRowsAndCanBeChosenOnTheirWayIn)
{
    Guest guest({.variant = "ios", .theme = Settings::classicTheme});
    QJsonArray languages;
    for (int id = 1; id <= 8; ++id)
        languages << QJsonObject{{"id", id}, {"code", "en"}, {"name", QString::number(id)}};
    guest.server.reply("query=lang", compactJson({{"languages", languages}}));
    enter(guest);
    // Eight languages make rows of four: 1 and 4 share a height, and 5 stands in the column of 1.
    EXPECT_EQ(guest.positionOf("1").y(), guest.positionOf("4").y());
    EXPECT_EQ(guest.positionOf("1").x(), guest.positionOf("5").x());

    guest.press("1").tap(middleOf(guest, "btnBack")).wait(1200ms);
    // Language 2 has not reached x 384 yet, and a press must find it on its way all the same.
    EXPECT_NE(guest.positionOf("2").x(), 384);
    EXPECT_TRUE(guest.press("2").sees("Beber"));
}

} // namespace tarvex::test
