/*
 * Checks what a guest is offered when choosing a drink by place and type: active countries, types
 * and tags, the highlights entry and the titles. DrinkTree works from a SelDataHeap and a flag for
 * the by-the-glass list. The union for all countries takes two steps, since its result has to be
 * stored as countryData before typeChoices can list it.
 */
#include "screens/typemap/DrinkTree.h"

#include "base/Json.h"
#include "config/UIStrings.h"
#include "support/Printers.h"

#include <QScopeGuard>

namespace tarvex {

namespace {

using testing::ElementsAre;

// Mixes numeric and string ids and orders with null, missing and wrongly typed entries, which the
// tree has to cope with.
QJsonObject wines()
{
    return parseJsonObject(R"({"ct_typecode": 3, "text": "Wines", "items": [
        {"id": 1, "text": "Europe", "items": [
            {"id": 724, "text": "Spain", "glass": true, "tags": [{"id": 1, "text": "Organic"}], "items": [
                {"id": 9, "text": "Orange", "order": null, "glass": true},
                {"id": 6, "text": "Red", "order": "10", "glass": false},
                {"id": 5, "text": "White", "order": 9, "glass": true}]},
            {"id": "250", "text": "France", "highlights": true,
             "tags": [{"id": "1", "text": "Organic"}, {"id": 2, "text": "Old"}], "items": [
                {"id": 8, "text": "Natural", "order": 0},
                {"id": "6", "text": "Red", "order": 1, "glass": true}]}]},
        {"id": 5, "text": "Asia", "items": [{"id": 392, "items": 7}]},
        {"id": 6, "items": "none"}, {"id": 8, "items": [{"id": 10}]}, null]})")
        .value();
}

QStringList choicesOf(const SelDataHeap& selection, bool glassList, bool highlightsWereEmpty = false)
{
    QStringList texts;
    for (const TypeChoice& choice : DrinkTree(selection, glassList).typeChoices(highlightsWereEmpty))
        texts << (choice.highlight ? "*" : choice.text);
    return texts;
}

} // namespace

TEST(DrinkTree, OnlyWinesAreNarrowedToWhatIsSoldByTheGlass)
{
    using Active = QMap<int, QList<int>>;
    const Active all{{1, {724, 250}}, {5, {392}}};
    SelDataHeap selection;
    selection.ctData = wines();
    EXPECT_EQ(DrinkTree(selection, false).activeCountries(), all);
    // France goes although its Red is sold by the glass, because the country entry itself has no
    // glass flag. With ct_typecode 1 instead of 3, the flag narrows nothing.
    EXPECT_EQ(DrinkTree(selection, true).activeCountries(), (Active{{1, {724}}}));
    selection.ctData["ct_typecode"] = 1;
    EXPECT_EQ(DrinkTree(selection, true).activeCountries(), all);
}

TEST(DrinkTree, TheUnionListsEachTypeOnceInTheOrderOfItsFirstOffer)
{
    SelDataHeap selection;
    selection.ctData = wines();
    selection.allCountries = true;

    selection.countryData = DrinkTree(selection, false).allCountriesUnion();
    // The first offer sets the order: Red takes the "10" of Spain, not the 1 of France, and
    // follows White at 9, so orders compare as numbers. A null or 0 order goes last. Organic has
    // the ids 1 and "1" but appears once.
    EXPECT_THAT(choicesOf(selection, false), ElementsAre("White", "Red", "Orange", "Natural", "*", "Organic", "Old"));
    selection.countryData = DrinkTree(selection, true).allCountriesUnion();
    // Red from Spain is not sold by the glass, so the French one is now the first offer, and its
    // order 1 puts it ahead of White at 9. Natural has no glass flag and drops out.
    EXPECT_THAT(choicesOf(selection, true), ElementsAre("Red", "White", "Orange", "*", "Organic", "Old"));
}

TEST(DrinkTree, OffersHighlightsThatTheGuestHasNeitherSeenNorFoundEmpty)
{
    const QJsonObject countryFirst;
    const QJsonObject typeFirst{{"typefirst", true}, {"highlights", true}};
    const QJsonObject withOption{{"typefirst", true}, {"highlights_option", true}};
    const QJsonObject withBoth{{"typefirst", true}, {"highlights", true}, {"highlights_option", true}};
    // Without typefirst, highlights found empty hide the entry unless all countries are chosen.
    // With typefirst and both highlights and highlights_option, having shown them already is
    // enough to hide it.
    const struct {
        QJsonObject category;
        bool shown = false;
        bool wereEmpty = false;
        bool allCountries = false;
        bool offered;
    } cases[] = {
        {.category = countryFirst, .shown = true, .offered = true},
        {.category = countryFirst, .wereEmpty = true, .offered = false},
        {.category = countryFirst, .wereEmpty = true, .allCountries = true, .offered = true},
        {.category = typeFirst, .shown = true, .offered = true},
        {.category = withOption, .wereEmpty = true, .offered = true},
        {.category = withBoth, .shown = true, .offered = false},
        {.category = {{"ct_typecode", 4}, {"highlights_option", true}}, .offered = false},
    };
    for (const auto& row : cases) {
        SelDataHeap selection;
        selection.ctData = row.category;
        // The country has highlights in every row, so a missing entry is due to the category or
        // the flags.
        selection.countryData = {{"highlights", true}};
        selection.initialHighlightsShown = row.shown;
        selection.allCountries = row.allCountries;
        EXPECT_EQ(choicesOf(selection, false, row.wereEmpty).contains("*"), row.offered) << "row " << &row - cases;
    }
}

TEST(DrinkTree, TitlesFallBackToWineAndNameTheGlass)
{
    UIStrings::setCurrentLocStrings(
        {{"PUB_Wine", "Wine"}, {"PUB_Glass_Title", "glass"}, {"PUB_Title_sArticle_From_sPlace", "%s1 of %s2"}});
    // The strings are shared, so the guard clears them however the test ends.
    const auto restore = qScopeGuard([] { UIStrings::setCurrentLocStrings({}); });
    SelDataHeap selection;
    selection.ctData = {{"ct_typecode", 3}};
    selection.continentData = {{"text", "Asia"}};
    const DrinkTree tree(selection, true);

    EXPECT_EQ(tree.continentTitle(), "Wine of Asia (glass)");
    EXPECT_EQ(tree.typeListTitle(), "Wine (glass)");
    // The tree built above sees this change, so it refers to the selection instead of copying it,
    // and the selection must outlive it.
    selection.countryData = {{"text", "Japan"}};
    EXPECT_EQ(tree.typeListTitle(), "Wine of Japan (glass)");
}

} // namespace tarvex
