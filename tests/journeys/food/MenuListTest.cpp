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
    names.sort();
    return names;
}

} // namespace

TEST(DishTiles, AreNarrowedByFeaturesWithoutAskingTheServer)
{
    Guest guest;
    walkToFoodMenu(guest).press("To share");
    EXPECT_THAT(guest.server.requests("query=list"),
                ElementsAre(FormFields{{"query", "list"}, {"lang", 1}, {"ct", 99}, {"type", 1}}));
    EXPECT_THAT(guest.parts("btnLang"), IsEmpty()) << "English is the base language";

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
    EXPECT_EQ(tiles(guest)->scrollPosition(), 4 * 341 + 2 * 18 - 1280);

    EXPECT_THAT(guest.tap("Spicy").parts("mcHand"), IsEmpty());
    EXPECT_EQ(guest.wait(1s).tap("Spicy").parts("mcHand").size(), 1);
}

} // namespace tarvex::test
