/*
 * Checks the screen of menu types: its tiles, its slide show and the sheet of pictures they share,
 * online and offline. Rules on the test server decide how many types there are and what the sheet
 * looks like, and must be set before "mcEat" is pressed, as each entry from there asks the server
 * anew. Steps within one visit reuse the types but load the sheet again. Every journey ends at the
 * choice of eating or drinking, which isAtEatOrDrink() recognises.
 */
#include "support/Walks.h"

#include <QBuffer>

namespace tarvex::test {

using Fault = TestServer::Fault;

namespace {

const QString sheetScript = Settings::menuTypeSpritesheetScript;

void offerTypes(Guest& guest, int count)
{
    // Clears all rules first, so that calls in a row do not pile up and only the last count
    // applies.
    guest.server.clearRules();
    guest.server.patch("query=menutype", [count](QJsonObject& answer) {
        QJsonArray types;
        for (int id = 1; id <= count; ++id)
            types << QJsonObject{{"id", id}, {"text", "Type " + QString::number(id)}, {"articles", 8}};
        answer["type_items"] = types;
    });
}

void serveSheet(Guest& guest, const QImage& sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer need not be opened here, since Qt's image writer opens a closed device itself.
    // The bytes go straight into the array.
    sheet.save(&buffer, "PNG");
    guest.server.reply(sheetScript, bytes);
}

bool isAtEatOrDrink(const Guest& guest)
{
    // Both conditions count: the part alone could already be there while the screen is still
    // moving.
    return guest.isReady() && !guest.parts("mcEat").isEmpty();
}

class MenuTypes : public testing::TestWithParam<bool> {};

} // namespace

TEST_P(MenuTypes, LeadToTheirDishesAndBackRetracesEveryStep)
{
    const bool offline = GetParam();
    Guest guest({.variant = offline ? "ios" : "android", .offline = offline});
    walkToFoodMenu(guest);
    EXPECT_EQ(guest.title(), Settings::businessName);
    EXPECT_EQ(guest.parts("slideShow").size(), 1);
    EXPECT_EQ(guest.parts("txtArticles").constFirst()->property("text"), "8");

    guest.press("Starters");
    EXPECT_EQ(guest.title(), "Starters: Choose a dish");
    EXPECT_TRUE(guest.sees("Gazpacho"));
    EXPECT_TRUE(guest.sees("9,00"));
    for (const QQuickItem* picture : guest.parts("thumbnail"))
        EXPECT_FALSE(picture->property("empty").toBool());

    // Dragging the column 600 up brings the last types into reach, as a press needs its entry on
    // the screen.
    guest.back().drag({1000, 700}, {1000, 100}).press("Desserts");
    EXPECT_TRUE(guest.sees("Sorbets"));
    EXPECT_FALSE(guest.sees("Gazpacho"));
    // Coming back from the dishes does not ask for the types again; offline they come from the
    // copy without any request.
    EXPECT_EQ(guest.server.requests("query=menutype").size(), offline ? 0 : 1);

    EXPECT_TRUE(isAtEatOrDrink(guest.back().back()));
    EXPECT_FALSE(guest.main().menuList);
    EXPECT_THAT(guest.parts("slideShow"), testing::IsEmpty());
}

// The empty prefix keeps the suite's plain name, and the function turns the flag into a readable
// ending instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(, MenuTypes, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "offline" : "online"; });

TEST(MenuTypeCount, OneIsSkippedNoneLeaveAnEmptyColumnAndTooManyAreNotFound)
{
    Guest guest;
    offerTypes(guest, 1);
    walkToFoodMenu(guest);
    EXPECT_EQ(guest.title(), "Type 1: Choose a dish");
    ASSERT_TRUE(isAtEatOrDrink(guest.back()));

    offerTypes(guest, 0);
    // An empty array still opens the screen, only without tiles. A null in its place, as at the
    // end of this test, counts as not found.
    guest.pressPart("mcEat");
    EXPECT_EQ(guest.screen(), Screens::MenuType);
    EXPECT_THAT(guest.parts("menuTypeTile"), testing::IsEmpty());
    ASSERT_TRUE(isAtEatOrDrink(guest.back()));

    offerTypes(guest, 71);
    guest.pressPart("mcEat");
    EXPECT_EQ(guest.main().currentScreen->functionName(), Steps::initialNotFound);
    ASSERT_TRUE(isAtEatOrDrink(guest.back()));

    guest.server.clearRules();
    guest.server.reply("query=menutype", R"({"type_items": null})");
    guest.pressPart("mcEat");
    EXPECT_EQ(guest.main().currentScreen->functionName(), Steps::initialNotFound);
}

TEST(MenuTypePictures, ASheetThatFailsCanBeRetriedAlsoOnTheWayBack)
{
    Guest guest;
    guest.server.fail(sheetScript, Fault::Status500, 1);
    walkToFoodMenu(guest);
    ASSERT_EQ(guest.main().sprTopBar->uiType(), TopBar::Mode::JsonLoadError);
    guest.press("Retry").press("Starters");

    // Without a count the failure lasts until clearRules(). It shows that back() loads the sheet
    // again, because a kept sheet would not notice the rule.
    guest.server.fail(sheetScript, Fault::Status500);
    guest.back();
    ASSERT_EQ(guest.main().sprTopBar->uiType(), TopBar::Mode::JsonLoadError);
    guest.server.clearRules();
    guest.press("Retry");
    EXPECT_TRUE(guest.isReady());
    EXPECT_TRUE(guest.sees("To share"));
    EXPECT_TRUE(isAtEatOrDrink(guest.back()));
}

TEST(MenuTypePictures, ASmallSheetAndAShowWithoutPicturesLeaveTheTypesUsable)
{
    Guest guest;
    // Room for the first two of the three tiles in a row.
    QImage sheet(564, 200, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the colour must be filled in before the screenshot
    // can be compared with it.
    sheet.fill(Qt::red);
    serveSheet(guest, sheet);
    // Used up by the first entry, so the second one below meets only the rule that removes the
    // images altogether. Both have to end in the same fallback background.
    guest.server.patch(
        "query=menutype", [](QJsonObject& answer) { answer["images"] = QJsonArray{"gone.jpg"}; }, 1);
    walkToFoodMenu(guest);
    EXPECT_EQ(guest.parts("mcFallbackBkg").size(), 1);
    const QImage screen = guest.screenshot();
    EXPECT_EQ(screen.pixelColor(1100, 350), QColor(Qt::red));
    // This point belongs to a tile beyond the sheet's edge, which stays black instead of showing a
    // wrong or stretched part.
    EXPECT_EQ(screen.pixelColor(1100, 550), QColor(Qt::black));

    guest.server.patch("query=menutype", [](QJsonObject& answer) { answer.remove("images"); });
    guest.back().pressPart("mcEat");
    EXPECT_EQ(guest.parts("mcFallbackBkg").size(), 1);
    guest.press("Rice and pasta");
    EXPECT_TRUE(guest.sees("Paella"));
}

} // namespace tarvex::test
