/*
 * Checks the decisions at the start: which language applies when there is no choice to make, what
 * comes next for the drinks and menus on offer, and where the buttons go. Ids and counts may be
 * numbers or strings, and malformed entries must not be taken for real choices.
 */
#include "screens/initial/StartChoices.h"

#include "base/Json.h"
#include "support/Printers.h"

namespace tarvex {

using testing::ElementsAre;

TEST(StartChoices, TheOnlyLanguageFallsBackToTheBaseThePreviousAndTheFirst)
{
    // The listed id comes first, then baselanguage, the previous language and at last 1. A listed
    // language without an id gives 1, not the previous 3.
    const std::tuple<const char*, int, int> cases[] = {
        {R"({"languages": [{"id": "4"}], "baselanguage": 2})", 3, 4},
        {R"({"languages": [], "baselanguage": "2"})", 3, 2},
        {R"({"languages": [], "baselanguage": 0})", 3, 3},
        {R"({"languages": "none"})", 0, 1},
        {R"({"languages": [{"name": "No id"}]})", 3, 1},
    };
    for (const auto& [answer, previous, id] : cases)
        EXPECT_EQ(onlyLanguageId(parseJsonObject(answer).value(), previous), id) << answer;
}

TEST(StartChoices, OnlyRealChoicesAreOffered)
{
    using enum Offer::Next;
    const QJsonObject drink{{"ct_typecode", 1}, {"items", QJsonArray{1}}};
    const QJsonObject soldOut{{"ct_typecode", 1}, {"items", QJsonArray()}};
    const QJsonObject menu{{"ct_typecode", "99"}, {"count", "3"}};
    // With ct_typecode 99 the count decides, so the items here do not make it an offer; the drink
    // categories are judged by their items.
    const QJsonObject emptyMenu{{"ct_typecode", 99}, {"count", "0"}, {"items", QJsonArray{1}}};
    const struct {
        QJsonValue type;
        Offer::Next undecided;
        Offer::Next toDrink;
    } cases[] = {
        {QJsonValue::Undefined, NotFound, NotFound},
        {QJsonArray{soldOut, emptyMenu, 7, QJsonObject{{"items", "many"}}}, NotFound, NotFound},
        {QJsonArray{soldOut, menu}, FoodMenu, FoodMenu},
        {QJsonArray{emptyMenu, drink}, OnlyCategory, OnlyCategory},
        {QJsonArray{menu, drink}, EatOrDrink, OnlyCategory},
        {QJsonArray{drink, drink}, CategoryList, CategoryList},
        {QJsonArray{drink, menu, drink}, EatOrDrink, CategoryList},
    };
    for (const auto& [type, undecided, toDrink] : cases) {
        SCOPED_TRACE(testing::PrintToString(type));
        // A QJsonObject keeps no undefined value, so the first case is an answer without a type.
        const Offer offer = Offer::of({{"type", type}});
        EXPECT_EQ(offer.next(Offer::Wish::Undecided), undecided);
        EXPECT_EQ(offer.next(Offer::Wish::Drink), toDrink);
    }
}

TEST(StartChoices, ButtonsAreCentredInTheColumnsOfTheirRow)
{
    const QSizeF button(100, 101);
    const QSizeF screen(1200, 801);
    EXPECT_THAT(layOutRows(2, 2, button, screen), ElementsAre(QRectF({250, 350}, button), QRectF({850, 350}, button)));
    // Two rows of 101 and a gap of 50 take 252 of 801, so the top is 274.5, rounded to 275, and
    // the next row starts at 426. The lone third button is centred in the full width.
    EXPECT_THAT(layOutRows(3, 2, button, screen),
                ElementsAre(QRectF({250, 275}, button), QRectF({850, 275}, button), QRectF({550, 426}, button)));

    // With 24 columns in 1200 each is 50 wide, so the button shrinks to half its size and keeps
    // its shape.
    const QList<QRectF> crowded = layOutRows(24, 24, button, screen);
    EXPECT_EQ(crowded.first(), QRectF(0, 375, 50, 50.5));
    EXPECT_EQ(crowded.last().right(), screen.width());
}

} // namespace tarvex
