/*
 * Checks how a dish's JSON becomes the texts and icons of its tile, through one helper that parses
 * and converts it.
 */
#include "controls/lists/MenuList.h"

#include "base/Json.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace tarvex {

namespace {

MenuListItem tileOf(const QByteArray& dish, bool hidePrices = false)
{
    return MenuListItem::of(*parseJsonObject(dish), hidePrices);
}

TEST(MenuListItem, ShowsAPriceOnlyWhenItIsAboveZeroAndNotHidden)
{
    // The number decides whether a price shows, even when it is sent as text; what shows is the
    // ready-made price text.
    const QByteArray dish =
        R"({"price_number": "9.5", "price_text": "9,50 €", "secprice_number": 0, "secprice_text": "$ 0"})";
    EXPECT_EQ(tileOf(dish).price, "9,50 €");
    EXPECT_EQ(tileOf(dish).secprice, "");
    EXPECT_EQ(tileOf(dish, true).price, "");
}

TEST(MenuListItem, HasAnIconForEachOfTheFirstNineAllergensKnownOrNot)
{
    // Ten ids give nine icons in the order sent: 8 is dropped, and the unknown 77 gets the generic
    // icon.
    const QStringList icons = tileOf(R"({"field2_id": "14,77,1,2,3,4,5,6,7,8"})").allergenIcons;
    ASSERT_EQ(icons.size(), 9);
    EXPECT_TRUE(icons[0].contains("14/") || icons[0].endsWith("14"));
    EXPECT_TRUE(icons[1].contains("allergen-generic"));
    EXPECT_EQ(tileOf(R"({"field2_id": 3})").allergenIcons.size(), 1);
    EXPECT_THAT(tileOf(R"({"field2_id": 0})").allergenIcons, testing::IsEmpty());
}

TEST(MenuListItem, TakesMarkupOnlyThroughTheFilter)
{
    EXPECT_EQ(tileOf(R"({"name": "Fish & chips <small plate"})").name, "Fish &amp; chips &lt;small plate");
    // The encoded less-than sign must come out encoded, or it would open a tag after the
    // filtering.
    EXPECT_EQ(tileOf(R"({"name": "<em>Cr&egrave;me</em><img src='https://spy.example/a.png'>&#60;img"})").name,
              "<i>Crème</i>&lt;img");
}

} // namespace

} // namespace tarvex
