/*
 * Checks how an article's data turn into price texts, order choices, an availability text and
 * stock counts. priceList() builds an answer from a few format names, and the tests compare what
 * PriceList derives from it with the expected values. The DetailRules tests share interface
 * strings that the fixture sets before each test and clears after it, while the StockReply test
 * needs none and stands outside the fixture.
 */
#include "config/UIStrings.h"
#include "screens/detail/DetailTexts.h"
#include "screens/detail/PriceList.h"
#include "screens/detail/Stock.h"
#include "support/Printers.h"

namespace tarvex {
namespace {

using enum Format;
using enum CategoryType;

/// \a prices names the formats that have one: "base shop".
PriceList priceList(CategoryType category, const QString& prices, bool glassList = false,
                    const QJsonObject& settings = {})
{
    // "base shop" fills price_number, price_text and secprice_text, and the same three for
    // price_shop. A format that is not named has no key at all.
    QJsonObject data;
    for (const QString& format : prices.split(u' ')) {
        const QString key = format == "base" ? "price" : "price_" + format;
        data[key + "_number"] = "9.5";
        data[key + "_text"] = format + " price";
        data["sec" + key + "_text"] = "0,00";
    }
    // Food goes out with the type code of Wines, so the category argument has to decide. The
    // FoodMenu row below expects Base alone, where the Wines row with the same prices also expects
    // Glass and Shop.
    const int answerType = static_cast<int>(category == FoodMenu ? Wines : category);
    return {{{"data", data}, {"settings", settings}, {"ct_typecode", answerType}}, category, glassList};
}

class DetailRules : public testing::Test {
    void SetUp() override
    {
        // The list of months ends with April, so a case that expects a later month's name needs a
        // longer one.
        UIStrings::setCurrentLocStrings({{"PUB_Bottle_Price", "Bottle"},
                                         {"PUB_Glass_Price", "Glass"},
                                         {"PUB_Unit_Price", "Each"},
                                         {"PUB_Vat_NotIncluded", "Plus VAT"},
                                         {"PUB_Months", "January, February, March, April"},
                                         {"PUB_Item_Aging_Available", "%s1 %s2"}});
    }
    // The strings are set by a static call and would otherwise outlast the test.
    void TearDown() override { UIStrings::setCurrentLocStrings({}); }
};

TEST_F(DetailRules, ThePricesDecideWhatThePageOffersAndWhatTheStaffOrder)
{
    // The base price changes its meaning with the category and the list: for Wines it is the
    // bottle, or the glass in a glass list, and for Spirits the glass. Second prices have a rank,
    // too: once Spirits have a premium price, it takes the second place and the shot moves to the
    // purchase options.
    const struct {
        CategoryType category;
        const char* prices;
        bool glassList;
        const char* footNote;
        std::optional<Format> secondPrice;
        QList<Format> purchaseOptions;
        /// One alone is a direct order.
        QList<Format> orders;
    } cases[] = {
        {Wines, "base", false, "Bottle", {}, {}, {Base}},
        {Wines, "base", true, "Glass", {}, {}, {Glass}},
        {Wines, "glass", false, "", Glass, {}, {Glass}},
        {Wines, "shop", false, "", {}, {Shop}, {Shop}},
        {Wines, "base glass shop", false, "Bottle", Glass, {Shop}, {Base, Glass, Shop}},
        {Wines, "base bottle shop", true, "Glass", Bottle, {Shop}, {Bottle, Glass, Shop}},
        {Spirits, "base", false, "Glass", {}, {}, {Glass}},
        {Spirits, "premium", false, "", Premium, {}, {Premium}},
        {Spirits, "base shot", false, "Glass", Shot, {}, {Glass, Shot}},
        {Spirits, "base shot bottle", false, "Glass", Shot, {Bottle}, {Glass, Shot, Bottle}},
        {Spirits, "base shot bottle premium", false, "Glass", Premium, {Bottle, Shot}, {Glass, Premium, Shot, Bottle}},
        {SinglePrice, "base", false, "Bottle", {}, {}, {Base}},
        {Units, "base", false, "Each", {}, {}, {Unit}},
        {FoodMenu, "base glass shop", false, "Bottle", {}, {}, {Base}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << int(expected.category) << ' ' << expected.prices << ' '
                                        << expected.glassList);
        const PriceList prices = priceList(expected.category, expected.prices, expected.glassList);
        EXPECT_EQ(prices.mainFootNote(), expected.footNote);
        EXPECT_EQ(prices.secondPrice(), expected.secondPrice);
        EXPECT_EQ(prices.purchaseOptions(), expected.purchaseOptions);

        // Without order options the direct order is compared instead, as for Wines with "shop"
        // alone, which gives {Shop}.
        QList<Format> orders;
        for (const OrderOption& option : prices.orderOptions())
            orders << option.orderedAs;
        EXPECT_EQ(orders.isEmpty() ? QList{prices.directOrder()} : orders, expected.orders);
    }
}

TEST_F(DetailRules, SettingsAddTheTaxNoteOrHideEveryPrice)
{
    const PriceList taxed = priceList(Wines, "base glass", false, {{"vatinfo", true}});
    EXPECT_EQ(taxed.mainFootNote(), "Bottle. Plus VAT");
    EXPECT_EQ(taxed.texts(Glass).price, "glass price");
    EXPECT_EQ(taxed.texts(Glass).secCurrencyPrice, "") << "a formatted zero is no price";

    // Hiding takes away the texts, the tax note included, but not the choice: base and glass can
    // still be ordered.
    const PriceList hidden = priceList(Wines, "base glass", false, {{"vatinfo", true}, {"hideprice", true}});
    EXPECT_EQ(hidden.texts(Base).price + hidden.mainFootNote(), "");
    EXPECT_EQ(hidden.secondPrice(), std::nullopt);
    EXPECT_EQ(hidden.orderOptions().size(), 2);
}

TEST_F(DetailRules, ADrinkAgesUntilItsMonthHasCome)
{
    // The codes hold the year and then the month. Seen from 31 March 2027, "2704" still lies
    // ahead, while "2703" is the running month and counts as come. Text that is no month gives no
    // availability either.
    const QDate today(2027, 3, 31);
    EXPECT_EQ(availabilityText("2704", today), "April 2027");
    EXPECT_EQ(availabilityText("2801", today), "January 2028");
    for (const char* aging : {"2703", "2612", "", "soon"})
        EXPECT_EQ(availabilityText(aging, today), std::nullopt) << aging;
}

TEST(StockReply, ReadsTheCountsAndTakesAnErrorPageForAFailure)
{
    // Space around the reply is dropped, and a third number is ignored. A field is read up to its
    // first character that is no digit, so "-1 left" gives -1, and "none" counts as 0. A blank
    // reply is a failure, not a stock of nothing.
    const std::pair<const char*, std::optional<StockReply>> cases[] = {
        {"0", StockReply{}},
        {" 11;2;7\n", StockReply{false, 11, 2}},
        {"-1 left;none", StockReply{false, -1, 0}},
        {"NOSTK:0;2", StockReply{true, 0, 2}},
        {"NOSTK:", StockReply{true}},
        {"", std::nullopt},
        {" \r\n", std::nullopt},
        {"\n<br /><b>Fatal error</b>", std::nullopt},
    };
    for (const auto& [text, reply] : cases)
        EXPECT_EQ(StockReply::parse(text), reply) << text;
}

} // namespace
} // namespace tarvex
