/*
 * Checks the tiles of dishes within a type: narrowing by features, the scrolling hint, the
 * language switch and what survives a visit to a dish. The helpers read the list's model through
 * main().menuList, which is there only while the menu is open, so dishes() sees rows that are
 * scrolled out of view too. Filtering works on the answer already received, and the counted
 * requests prove it. Pressing a feature or the language again undoes the first press.
 */
#include "controls/lists/MenuList.h"
#include "support/Walks.h"

namespace tarvex::test {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

MenuList* tiles(const Guest& guest)
{
    return guest.main().menuList.as<MenuList>();
}

QStringList dishes(const Guest& guest)
{
    QStringList names;
    for (int row = 0; row < tiles(guest)->rowCount(); ++row)
        names << tiles(guest)->rowAt(row).value<MenuListItem>().name;
    // Sorted so that the layout does not matter; names expected with ElementsAre must therefore
    // stand in sorted order.
    names.sort();
    return names;
}

void patchDishes(Guest& guest, const std::function<void(QJsonObject&)>& change)
{
    // Holds for one request in language 1 only, so a second visit gets the real dishes again.
    guest.server.patch("query=list&lang=1&ct=99", change, 1);
}

} // namespace

TEST(DishTiles, AreNarrowedByFeaturesWithoutAskingTheServer)
{
    Guest guest;
    walkToFoodMenu(guest).press("To share");
    EXPECT_THAT(guest.server.requests("query=list"),
                ElementsAre(FormFields{{"query", "list"}, {"lang", 1}, {"ct", 99}, {"type", 1}}));
    EXPECT_THAT(guest.parts("btnLang"), IsEmpty()) << "English is the base language";

    // Features add up: a dish must have both. Pressing one again takes it off, as happens to
    // "Gluten-free" further down.
    EXPECT_THAT(dishes(guest.press("Vegan").press("Gluten-free")), ElementsAre("Marinated olives", "Padrón peppers"));
    guest.press("Vegetarian");
    EXPECT_TRUE(guest.sees("Nothing matches your choice"));
    EXPECT_THAT(guest.parts("dishTile"), IsEmpty());

    EXPECT_THAT(dishes(guest.press("Gluten-free")), ElementsAre("Cheese board")) << "Vegetarian has put out Vegan";
    EXPECT_FALSE(guest.sees("Nothing matches"));
    EXPECT_EQ(guest.parts("mcAllgIcon").size(), 3);
    EXPECT_THAT(dishes(guest.press("Vegetarian").press("Favourites")), ElementsAre("Ham croquettes", "Iberian ham"));
    EXPECT_EQ(guest.server.requests("query=list").size(), 1);

    EXPECT_EQ(dishes(guest.back().press("To share")).size(), 8) << "a new visit starts without filters";
}

TEST(DishTiles, HintAtScrollingUntilTheFirstTouchAndOnlyWhenThereAreMany)
{
    Guest guest;
    guest.useTouch();
    walkToFoodMenu(guest).tap("To share").wait(2500ms);
    EXPECT_EQ(guest.parts("mcHand").size(), 1);
    guest.fingerDown({900, 300});
    EXPECT_THAT(guest.parts("mcHand"), IsEmpty());
    guest.moveFinger({300, 300}).fingerUp().settle();
    EXPECT_EQ(guest.screen(), Screens::MenuList) << "a swipe opens no dish";
    // 1364 + 36 - 1280 makes 120, far less than the 600 the finger has moved, so the list has
    // stopped at its end.
    EXPECT_EQ(tiles(guest)->scrollPosition(), 4 * 341 + 2 * 18 - 1280);

    // The narrowed list gives no hint; taking the filter off makes the list long again, and the
    // hint returns in spite of the earlier touch.
    EXPECT_THAT(guest.tap("Spicy").parts("mcHand"), IsEmpty());
    EXPECT_EQ(guest.wait(1s).tap("Spicy").parts("mcHand").size(), 1);
}

TEST(DishTiles, KeepTheirFilterLanguageAndPlaceAcrossADish)
{
    Guest guest({.variant = "ios", .brand = Branding::BRINDEL});
    // Gives feature 3 to two more dishes before the guest starts. The filtered list has to be
    // longer than the screen, or there would be no position to keep.
    guest.server.sql("INSERT INTO m_menu_m_caracteristica (ID_m_menu, ID_m_caracteristica) VALUES (2, 3), (5, 3)");
    guest.start().chooseLanguage("Español").pressPart("mcEat").press("Para compartir").press("Sin gluten");
    guest.drag({900, 300}, {200, 300});
    const double position = tiles(guest)->scrollPosition();
    // At position 0 the later comparisons would hold even if the place were lost, so the test
    // stops here.
    ASSERT_GT(position, 0);

    // The switch bears the name of the language in use, and pressing it goes to the other one.
    guest.press("Español");
    const QStringList inEnglish = dishes(guest);
    EXPECT_EQ(inEnglish.size(), 7);
    EXPECT_THAT(inEnglish, testing::Contains("Oysters"));
    EXPECT_EQ(tiles(guest)->scrollPosition(), position);

    // The same dish twice: the first visit must not leave it selected.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_EQ(guest.pressAt({500, 280}).screen(), Screens::MenuDetail);
        guest.back();
    }
    // The pattern leaves out the language, so a request of its own for the English dishes or for a
    // return from a dish would be counted here.
    EXPECT_EQ(guest.server.requests("ct=99&type=").size(), 1);
    EXPECT_EQ(dishes(guest), inEnglish);
    EXPECT_EQ(tiles(guest)->scrollPosition(), position);
    EXPECT_EQ(guest.textOf("txtLang"), "English");
    EXPECT_THAT(dishes(guest.press("English")), testing::Contains("Ostras"));
    EXPECT_EQ(dishes(guest.press("Sin gluten")).size(), 8);
}

TEST(DishTiles, NameEachLanguageOfTheSwitchInTheFontOfItsOwnScript)
{
    Guest guest;
    guest.start().chooseLanguage("中文").pressPart("mcEat").press("分享小食");
    EXPECT_EQ(guest.textOf("txtLang"), "中文");
    // The flag belongs to the label and follows the language it names: on for "中文", off for
    // "English".
    EXPECT_TRUE(guest.part("txtLang")->property("unicode").toBool());
    guest.press("中文");
    EXPECT_EQ(guest.textOf("txtLang"), "English");
    EXPECT_FALSE(guest.part("txtLang")->property("unicode").toBool()) << "whatever the interface language";
}

TEST(DishTiles, AreSkippedForASingleDishAndNotFoundForNone)
{
    Guest guest;
    walkToFoodMenu(guest).drag({1100, 700}, {1100, 100}).press("Tasting menu");
    EXPECT_EQ(guest.screen(), Screens::MenuDetail);
    ASSERT_EQ(guest.back().screen(), Screens::MenuType);

    // An empty list leads to the not-found step, while the failed request below offers "Retry".
    // Each rule is used up by one request, so the retry gets the real dishes.
    patchDishes(guest, [](QJsonObject& answer) { answer["items"] = QJsonArray(); });
    guest.press("Starters");
    EXPECT_EQ(guest.main().currentScreen->functionName(), Steps::initialNotFound);
    ASSERT_EQ(guest.back().screen(), Screens::MenuType);

    guest.server.fail("query=list", TestServer::Fault::Status500, 1);
    guest.press("Starters").press("Retry");
    EXPECT_TRUE(guest.sees("Burrata"));
    EXPECT_EQ(guest.home().screen(), Screens::Home);
    // Leaving for home has to let go of the list, or it would outlive its screen.
    EXPECT_FALSE(guest.main().menuList);
}

} // namespace tarvex::test
