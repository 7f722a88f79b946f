/*
 * Follows guests from the food menu to a dish, on to its paired wines and out again, and checks
 * what each way of leaving keeps or clears. The walks start in walkToFoodMenu(), and patchDish()
 * changes the server's answer for a dish before the walk asks for it. The test server also counts
 * requests, which shows whether pairings are fetched again, and can fail a request a given number
 * of times. Rules must be in place before the step that sends the request.
 */
#include "support/Walks.h"

namespace tarvex::test {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

Guest& walkToTheHam(Guest& guest)
{
    return walkToFoodMenu(guest).press("To share").press("Iberian ham");
}

void patchDish(Guest& guest, const QJsonObject& changes, const QJsonObject& settings = {})
{
    // Drops the rules of the whole server, not just those for dishes, so a test has to add its
    // other rules after this call.
    guest.server.clearRules();
    // The rule runs long after this function has returned, so it keeps copies of the changes and
    // settings.
    guest.server.patch("query=item", [=](QJsonObject& answer) {
        QJsonObject dish = answer["data"].toObject();
        for (const QString& key : changes.keys())
            dish[key] = changes[key];
        // The answer is replaced as a whole: the dish keeps its other members, but the settings
        // are only those given here, and empty if none are.
        answer = {{"data", dish}, {"settings", settings}};
    });
}

} // namespace

TEST(DishPage, FromADishToOneOfItsWinesAndBackEverythingIsAsItWas)
{
    for (const bool offline : {false, true}) {
        Guest guest({.variant = offline ? "ios" : "android", .theme = offline ? 1 : 2, .offline = offline});
        walkToTheHam(guest);
        EXPECT_EQ(guest.title(), "About this dish");
        EXPECT_EQ(guest.textOf("txtPrice"), "26,00 €");
        EXPECT_EQ(guest.textOf("txtHalfRationPrice"), "15,00 €");
        EXPECT_EQ(guest.textOf("txtExtraPrice"), "+3,00 €");
        EXPECT_FALSE(guest.part("mcHolder")->property("empty").toBool());

        guest.press("Wine pairings").drag({700, 600}, {700, 300}, 1s);
        // Recorded after scrolling, so the comparison below also shows that the list comes back at
        // the same place and not at its top.
        const QStringList shown = guest.texts();
        EXPECT_EQ(guest.pressAt({700, 400}).screen(), Screens::Detail);
        EXPECT_TRUE(shown.join(u'|').contains(guest.main().selData.articleData["name"].toString()));

        EXPECT_EQ(guest.back().title(), "About this dish");
        EXPECT_THAT(guest.parts("mcPairingsList"), IsEmpty());
        EXPECT_EQ(guest.press("Wine pairings").texts(), shown);
        // The list is opened twice, yet the pairings are asked for once, and offline not at all.
        EXPECT_THAT(guest.server.requests("pairing="), SizeIs(offline ? 0 : 1));

        EXPECT_TRUE(guest.back().sees("Cheese board"));
        EXPECT_FALSE(guest.main().primaryBevList);
        EXPECT_TRUE(guest.main().selData.menuPairingParams.isEmpty());
    }
}

TEST(DishPage, NoAllergenIsDroppedAndTheServersTextsAreHarmless)
{
    Guest guest;
    // Id 99 has no name in the description, which lists only "Milk" for two ids, and must still
    // get its icon. The ampersand in pairings_id has to stay inside its field: the request below
    // carries ct 1 and not a second ct of 2.
    patchDish(guest,
              {{"allergens_id", "7,99"},
               {"allergens_desc", "Milk"},
               {"description", "Salt & <img src=x><b>smoke"},
               {"pairings_id", "1&ct=2"}},
              {{"hideprice", true}});
    walkToTheHam(guest);
    EXPECT_TRUE(guest.sees("Salt & smoke"));
    EXPECT_FALSE(guest.sees("€"));
    EXPECT_THAT(
        guest.server.requests("pairing="),
        ElementsAre(FormFields{{"query", "list"}, {"lang", 1}, {"pagsupport", 1}, {"ct", 1}, {"pairing", "1&ct=2"}}));

    const QList<QQuickItem*> icons = guest.parts("allergen");
    ASSERT_THAT(icons, SizeIs(2));
    // The name stays while the finger moves off the icon and goes only when it is lifted.
    EXPECT_TRUE(guest.fingerDown(guest.boxOf(icons[0]).center()).moveFinger({600, 200}).sees("Milk"));
    EXPECT_FALSE(guest.fingerUp().sees("Milk"));
}

TEST(DishPage, FailingPairingsLeaveThePageUsableAndLeavingInMidSlideLeavesNothingBehind)
{
    Guest guest;
    // An unreadable answer costs the page only its pairings, while the failed request below stops
    // the page and offers "Retry". Both rules hold for a single request, so the next one gets the
    // real answer.
    guest.server.reply("pairing=", "<html>", 1);
    EXPECT_EQ(walkToTheHam(guest).title(), "About this dish");
    EXPECT_FALSE(guest.sees("Wine pairings"));

    guest.server.fail("pairing=", TestServer::Fault::Status500, 1);
    EXPECT_EQ(guest.back().press("Iberian ham").title(), "Unable to connect with server");
    EXPECT_EQ(guest.press("Retry").title(), "About this dish");

    guest.press("Wine pairings").pressAt({100, 400});
    EXPECT_THAT(guest.parts("mcPairingsList"), IsEmpty());
    // A tap with a fixed wait does not settle the screen first, so back() meets the list as it is
    // at that moment.
    guest.tap("Wine pairings").wait(1200ms);
    EXPECT_EQ(guest.back().screen(), Screens::MenuList);

    guest.press("Iberian ham").press("Wine pairings").tap(QPointF(700, 200)).wait(400ms);
    EXPECT_EQ(guest.home().screen(), Screens::Home);
    // Searches the window's whole object tree by name, so a list that is merely hidden would be
    // found as well.
    EXPECT_THAT(guest.main().stage.window().contentItem()->findChildren<Clip*>("beverageList"), IsEmpty());
}

TEST(DishPage, ASingleSetMenuOpensAtOnceAndBackReturnsToTheMenuTypes)
{
    Guest guest;
    EXPECT_EQ(walkToFoodMenu(guest).drag({1150, 700}, {1150, 100}).press("Tasting menu").title(), "About this menu");
    EXPECT_TRUE(guest.sees("From the sea"));
    EXPECT_THAT(guest.server.requests("menuthemes/android"), SizeIs(1));
    // The list of dishes was passed over on the way in, so back() does not stop there either.
    EXPECT_EQ(guest.back().screen(), Screens::MenuType);
}

} // namespace tarvex::test
