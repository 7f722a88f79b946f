/*
 * Checks what is sent and shown for a beverage list: the query and title for several ways of
 * choosing one, the query of a search, and the price ranges a filter offers. The list cases start
 * from one selection of Spanish reds and change it, then compare whole encoded strings, so the
 * order of the fields counts. The fixture sets its own text patterns and clears them afterwards,
 * since UIStrings is shared.
 */
#include "base/Json.h"
#include "config/UIStrings.h"
#include "screens/list/ListQueries.h"
#include "screens/list/PriceRanges.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace tarvex::test {

using testing::ElementsAre;

namespace {

class ListChoices : public testing::Test {
protected:
    ListChoices()
    {
        UIStrings::setCurrentLocStrings({{"PUB_Title_sType_sArticle", "%s1 %s2"},
                                         {"PUB_Title_sArticle_From_sPlace", "%s1 from %s2"},
                                         {"PUB_Title_sType_sArticle_From_sPlace", "%s1 %s2 from %s3"},
                                         {"PUB_Highlight_Ct1", "Our choice"},
                                         {"PUB_Glass_Title", "by the glass"},
                                         {"PUB_Wine", "Wine"},
                                         {"PUB_Search_Price_LessThan", "<%s1"},
                                         {"PUB_Search_Price_Between", "%s1-%s2"},
                                         {"PUB_Search_Price_From", "%s1+"}});
    }
    ~ListChoices() override { UIStrings::setCurrentLocStrings({}); }

    // The tagText is set but tagId is not, so Cellar may appear in a title just when a case sets
    // tagId.
    static SelDataHeap spanishReds()
    {
        return {.langId = 2,
                .ctId = 1,
                .countryId = 724,
                .typeId = 5,
                .ctData = {{"text", "Wines"}, {"ct_typecode", "3"}},
                .countryData = {{"text", "Spain"}},
                .typeData = {{"text", "Red"}},
                .tagText = "Cellar"};
    }
};

} // namespace

TEST_F(ListChoices, EachWayToAListHasItsQueryAndTitle)
{
    struct Case {
        // A plain function pointer is enough, because the lambdas capture nothing.
        void (*choose)(SelDataHeap&);
        bool byTheGlass;
        QByteArray query;
        QString title;
    };
    const Case cases[] = {
        {[](auto&) {}, false, "country=724&type=5", "Red Wines from Spain"},
        {[](auto&) {}, true, "country=724&type=5&gl=1", "Red Wines from Spain (by the glass)"},
        {[](auto& c) { c.allCountries = true; }, false, "allcountries=1&type=5", "Red Wines"},
        {[](auto& c) { c.ctData["typefirst"] = true; }, false, "country=724&type=5", "Red from Spain"},
        {[](auto& c) { c.ctData["typefirst"] = c.allCountries = true; }, false, "allcountries=1&type=5", "Red"},
        {[](auto& c) { c.ctData["ct_typecode"] = 4, c.countryId = c.typeId = 0; }, true, "type=0&gl=1", "Red"},
        {[](auto& c) { c.tagId = 3; }, false, "country=724&tagid=3", "Wines from Spain: Cellar"},
        {[](auto& c) { c.tagId = 3, c.countryData = c.ctData = {}; }, false, "country=724&tagid=3", "Wine: Cellar"},
        {[](auto& c) { c.highlight = true; }, false, "country=724&hl=1", "Wines from Spain: Our choice"},
        {[](auto& c) { c.highlight = c.worldHighlight = true, c.tagId = 3; }, false, "hl=1", "Wines: Our choice"},
    };
    // With ct_typecode 4 the query still carries gl=1, while the title leaves out the glass. A
    // worldHighlight overrides both the country and tagId.
    for (const auto& [choose, byTheGlass, query, title] : cases) {
        SelDataHeap choices = spanishReds();
        choose(choices);
        EXPECT_EQ(listQuery(choices, byTheGlass).encode(), "query=list&lang=2&pagsupport=1&ct=1&" + query + "&invct=1");
        EXPECT_EQ(listTitle(choices, byTheGlass), title);
    }
}

TEST_F(ListChoices, ASearchNamesTheFieldsInOrderAndOnlyTheBoundsThatARangeHas)
{
    // A bound of 0 is open. The first filter entry picks a range, counted from 1, and the rest are
    // field values by position: {2, 0, 7, 0, 3} takes 12.5 to 1e6, field2=7 and field4=3, and
    // skips the zeros. The 1e6 must be written out in digits, not as an exponent.
    const QList<PriceRange> ranges{{0, 12.5}, {12.5, 1e6}, {1e6, 0}};
    const std::pair<QList<int>, QByteArray> cases[] = {
        {{2, 0, 7, 0, 3}, "query=list&field2=7&field4=3&price_from=12.5&price_to=1000000"},
        {{1}, "query=list&price_to=12.5"},
        {{3}, "query=list&price_from=1000000"},
        {{0, 1}, "query=list&field1=1"},
    };
    for (const auto& [filter, query] : cases)
        EXPECT_EQ(searchQuery({.params = {{"query", "list"}}, .currentFilter = filter}, ranges).encode(), query);
}

TEST_F(ListChoices, ThePriceFilterOffersTheRangesThatThePricesReach)
{
    // A bound splits the range when it is above min and not above max: from 20 to 50, the 20 does
    // nothing and the 50 splits. The tier 15 is below that range, so the default bounds apply.
    // Between 21 and 49 nothing splits, which leaves one range capped at 50.
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"pricerange": {"min": 8, "max": 60}})", "<10€ 10€-20€ 20€-50€ 50€+"},
        {R"({"pricerange": {"min": 20, "max": 50}, "pricetiers": [15]})", "<50€ 50€+"},
        {R"({"pricerange": {"min": 21, "max": 49}})", "<50€"},
        {R"({"pricerange": {"min": 2000, "max": 9000}})", "2000€+"},
        {R"({"pricerange": {"min": "2", "max": "30"}, "pricetiers": ["7.5", 25]})", "<7.5€ 7.5€-25€ 25€+"},
        {R"({"pricerange": 3, "pricetiers": "10,20"})", "<10€"},
    };
    for (const auto& [answer, captions] : cases)
        EXPECT_EQ(priceCaptions(priceRangesOf(parseJsonObject(answer).value()), "x€").join(u' '), captions);
    // The x in the pattern marks the place of the price, so an empty pattern leaves just the
    // signs.
    EXPECT_THAT(priceCaptions({{0, 10}, {10, 0}}, {}), ElementsAre("<", "+"));
}

} // namespace tarvex::test
