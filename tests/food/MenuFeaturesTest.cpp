/*
 * Checks how the features of a menu answer are collected from its dishes, cut to the room given
 * and toggled.
 */
#include "screens/menu/MenuFeatures.h"

#include "base/Json.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace tarvex {

namespace {

QList<int> idsOf(const QList<MenuFeature>& features)
{
    QList<int> ids;
    for (const MenuFeature& feature : features)
        ids << feature.id;
    return ids;
}

TEST(MenuFeatures, ComeInTheOrderOfTheDishesWithWhatIsKnownOfThem)
{
    // Read dish by dish: "0" names nothing, "3,1" gives 3 and then 1, the unknown 2000000000 stays
    // with an empty text, and "1,,x" adds nothing new. Id 3 is Spicy, since Eggs belongs to field
    // 2.
    const QJsonObject answer = *parseJsonObject(R"({
        "fields": [{"num": 2, "items": [{"id": 3, "text": "Eggs"}]},
                   {"num": "1", "items": [{"id": "1", "text": "Vegan", "excl": true}, {"id": 3, "text": "Spicy"},
                                          {"id": 4, "text": "On no dish"}]}],
        "items": [{"field1_id": "0"}, {"field1_id": "3,1"}, {}, {"field1_id": 2000000000}, {"field1_id": "1,,x"}]})");
    EXPECT_THAT(
        offeredFeatures(answer, 1280),
        testing::ElementsAre(MenuFeature{3, "Spicy"}, MenuFeature{1, "Vegan", true}, MenuFeature{2000000000, ""}));
}

TEST(MenuFeatures, AreCutToTheRoomInWhichTheHighlightsDoNotCount)
{
    const QJsonObject answer =
        *parseJsonObject(R"({"items": [{"field1_id": "15,14,13,12,11,10,9,8,7,6,5,4,3,2,1", "highlight": true}]})");
    // The leading 0 comes from the highlighted dish and takes no room: 12 features fit in 1280, 9
    // in 1024.
    EXPECT_EQ(idsOf(offeredFeatures(answer, 1280)), QList({0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4}));
    EXPECT_EQ(idsOf(offeredFeatures(answer, 1024)), QList({0, 15, 14, 13, 12, 11, 10, 9, 8, 7}));
}

TEST(MenuFeatures, AnExclusiveOneTurnsOffOnlyItsOwnKind)
{
    const QList<MenuFeature> offered{{1, "A", true}, {2, "B", true}, {3, "C", false}};
    EXPECT_EQ(toggleFeature({1}, offered[2], offered), QSet({1, 3}));
    // B is exclusive and replaces A, which is too, while C stays.
    EXPECT_EQ(toggleFeature({1, 3}, offered[1], offered), QSet({2, 3}));
    EXPECT_EQ(toggleFeature({2, 3}, offered[1], offered), QSet({3}));
}

} // namespace

} // namespace tarvex
