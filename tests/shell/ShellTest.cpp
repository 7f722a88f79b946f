/*
 * Drives the app's shell through a simulated guest and checks screen changes, request errors, the
 * load overlay, message boxes and some text helpers. The two registered screens differ only in
 * name and colour, so one pixel tells which of them is drawn at a place. Such a screen shows the
 * overlay, asks the server, and slides in once the answer has arrived. The tests look into that
 * chain at chosen moments by waiting exact times, and settle lets it run to its end.
 */
#include "config/UIStrings.h"
#include "controls/popups/MessageBox.h"
#include "shell/Debug.h"
#include "shell/Util.h"
#include "support/Guest.h"

namespace tarvex::test {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Asks the server, and slides in filled with the colour that is its name.
class PlainScreen : public GenericScreen {
    void preinit() override
    {
        main.sprLoadScreen->showLoading();
        main.jsonClient.loadServerData({{"query", "lang"}}, step(), [this](const QJsonObject&) { initScreen(); });
    }

    void init() override
    {
        setSkin("VideoScreenSkin");
        // The name doubles as the colour, so red draws #ff0000 and blue #0000ff, the values that
        // colourAt returns.
        skin()->setProperty("color", QColor(objectName()));
        main.titleBarText = objectName();
        main.sprLoadScreen->hideLoading();
        main.transitions.showTransition(main.transitions.slide());
    }
};

class Shell : public testing::Test {
protected:
    // Tests begin on red with Home behind it in the history.
    Shell()
    {
        guest.start();
        for (const char* name : {"red", "blue"})
            main().registerScreen(name, [] { return new PlainScreen; });
        guest.open("red");
    }

    Main& main() const { return guest.main(); }
    QString colourAt(int x) const { return guest.screenshot().pixelColor(x, 400).name(); }

    Guest guest;
};

/// In any channel of any pixel.
int largestDifference(const QImage& one, const QImage& other)
{
    // Both pictures must have the same size, as the loops take their limits from the first one
    // alone.
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

} // namespace

TEST_F(Shell, ScreensSlideInFromTheRightAndOnTheWayBackFromTheLeft)
{
    main().switchToScreen("blue", {}, Snapshot::TakeAndHold);
    // Part-way through the slide the new screen covers the right side: x 100 is still red and x
    // 1180 already blue.
    guest.wait(200ms + 350ms);
    EXPECT_EQ(colourAt(100) + colourAt(1180), "#ff0000#0000ff");
    EXPECT_TRUE(guest.settle().isReady());

    // Red now comes in from the left, which gives the same two colours as before. This wait is 167
    // ms longer than the one on the way in.
    guest.tap("Go back").wait(167ms + 200ms + 350ms);
    EXPECT_EQ(colourAt(100) + colourAt(1180), "#ff0000#0000ff");
    EXPECT_EQ(guest.settle().title(), "red");
    EXPECT_FALSE(main().goingBack);
    EXPECT_THAT(main().history(), ElementsAre(HistoryEntry{Screens::Home}, HistoryEntry{"red"}));

    // From red the key leads to Home, and on Home it quits the app.
    EXPECT_EQ(guest.pressBackKey().screen(), Screens::Home);
    EXPECT_TRUE(guest.pressBackKey().runtime.hasQuit);
}

TEST_F(Shell, ASwitchWaitsForTheFrameOfItsPictureAndASwitchMeanwhileComesAfterIt)
{
    main().switchToScreen("blue", {}, Snapshot::TakeAndHold);
    // The switch is only pending: red stays current while the transition holds. The second switch,
    // made meanwhile, must win in the end.
    EXPECT_EQ(main().currentScreen->objectName(), "red");
    EXPECT_TRUE(main().transitions.isHolding());
    main().switchToScreen("red");

    EXPECT_EQ(guest.settle().title(), "red");
    EXPECT_FALSE(main().transitions.isHolding());
    EXPECT_EQ(colourAt(100) + colourAt(1180), "#ff0000#ff0000");
}

TEST_F(Shell, AScreenDrawnFaintlyForItsPictureChangesNoPixelByMoreThanAShadeAndIsWholeAgainWhenCutShort)
{
    main().transitions.showTransition(ScreenTransitions::Style::SlideForward);
    EXPECT_EQ(guest.parts("shield").size(), 1);
    const QImage faint = guest.screenshot();
    // Hiding the screen gives the picture to compare with. A difference of 1 at most in a channel
    // shows that the faint drawing can't be noticed.
    main().currentScreen->setVisible(false);
    const QImage without = guest.screenshot();
    main().currentScreen->setVisible(true);
    EXPECT_LE(largestDifference(faint, without), 1);

    // Stopping in mid-transition must undo both the opacity and the shield, or red would stay all
    // but invisible.
    main().transitions.stop();
    EXPECT_EQ(main().currentScreen->opacity(), 1);
    EXPECT_THAT(guest.parts("shield"), IsEmpty());
    EXPECT_TRUE(guest.settle().isReady());
    EXPECT_EQ(colourAt(640), "#ff0000");
}

TEST_F(Shell, ASwitchInTheMiddleOfAnimationsLeavesNoPictureBehindAndTheBarInPlace)
{
    main().switchToScreen("blue");
    guest.wait(400ms);
    // This callback must not run: the switch to red cuts the bar's animation short, and the bar
    // must still end at y 0.
    main().sprTopBar->showWithAnimation([] { ADD_FAILURE(); });
    guest.wait(100ms).open("red");

    EXPECT_EQ(main().sprTopBar->y(), 0);
    EXPECT_THAT(guest.parts("transition"), IsEmpty());
    EXPECT_EQ(colourAt(10) + colourAt(1270), "#ff0000#ff0000");
}

TEST_F(Shell, AFailedRequestOffersRetryAndHome)
{
    // The fault lasts for one request, so Retry succeeds.
    guest.server.fail("query=lang", TestServer::Fault::Status500, 1);
    EXPECT_EQ(guest.open("blue").title(), "Unable to connect with server");
    EXPECT_EQ(guest.part("mcErrorIcon")->property("frame"), 1);
    EXPECT_EQ(guest.press("Retry").title(), "blue");

    // A reply that arrives but isn't JSON gets a different title from a request that fails.
    guest.server.reply("query=lang", "<html>");
    EXPECT_EQ(guest.open("red").title(), "An error has occurred while trying to read data");
    EXPECT_EQ(guest.press("Home").screen(), Screens::Home);
    EXPECT_TRUE(guest.isReady());
}

TEST_F(Shell, TheOverlayRunsItsTaskOnTheTenthFrameOrAtOnceWhenItIsShown)
{
    QString ran;
    LoadOverlay& overlay = *main().sprLoadScreen;
    // The first task never runs, since the overlay is hidden and given another one before its
    // frame comes. The third call finds the overlay shown, so its task runs at once and the second
    // one stays due.
    overlay.showLoadingDo(&main(), [&] { ran += "replaced "; });
    overlay.hideLoading();
    overlay.showLoadingDo(&main(), [&] { ran += "deferred"; });
    overlay.showLoadingDo(&main(), [&] { ran += "at once "; });
    // At 60 frames a second the tenth frame comes after about 167 ms: the deferred task hasn't run
    // at 149 ms, and at 168 ms it has.
    guest.wait(149ms);
    EXPECT_EQ(ran, "at once ");
    guest.wait(19ms);
    EXPECT_EQ(ran, "at once deferred");
}

TEST_F(Shell, ABoxReportsEachWayOfClosingOnceButTheTopBarsBack)
{
    // A press beside the box counts as Cancel, and so does going home. A press on the question
    // itself reports nothing, and the top bar's back closes the box without a report.
    const std::pair<Callback, QString> cases[] = {
        {[this] { guest.press("OK"); }, "ok"},
        {[this] { guest.press("Cancel"); }, "cancel"},
        {[this] {
             guest.pressAt({20, 700});
         },
         "cancel"},
        {[this] { guest.press("Question").back(); }, ""},
        {[this] { guest.home(); }, "cancel"},
    };
    for (const auto& [close, expected] : cases) {
        // Still being on red shows that the case before closed the box and not the screen.
        EXPECT_EQ(guest.screen(), "red");
        QString reported;
        new MessageBoxOkCancel(
            "Title", "Question", [&] { reported += "ok"; }, [&] { reported += "cancel"; });
        close();
        EXPECT_EQ(reported, expected);
        EXPECT_FALSE(guest.sees("Question"));
        EXPECT_THAT(guest.parts("transBkg"), IsEmpty());
    }
}

TEST(Util, BuildsTheStockAndDateTexts)
{
    UIStrings::setInterfaceLanguage("es");
    UIStrings::setCurrentLocStrings(
        {{"PUB_Order_Msg8b", "last one"}, {"PUB_Order_Msg8d", "%s1 open"}, {"PUB_Order_Msg8i", "none shut"}});
    EXPECT_EQ(Util::stockLeftText(1), "last one");
    // With none left but 2 open, both texts appear, the open ones first.
    EXPECT_EQ(Util::stockLeftText(0, 2), "2 open.\nnone shut");
    EXPECT_EQ(Util::getFullHumanDateTime({{2026, 12, 31}, {9, 5, 7}}), "31 de Diciembre de 2026, 09:05:07");
}

TEST(Debug, DescribesNestedValuesAndElapsedTime)
{
    EXPECT_EQ(Debug::describe(QJsonObject{{"a", QJsonArray{1, "b"}}}),
              "Object (1) {\n    [a] => \n    Array (2) {\n        [0] => \n        Number(1)\n        [1] => \n"
              "        String (1) = \"b\"\n    }\n}\n");
    Debug::timerStart();
    // 75300 ms hold 75 whole seconds, which are written as 1:15.
    Clock::advance(75300ms);
    EXPECT_EQ(Debug::getCurrentTimer(), "Tiempo transcurrido: 75300 ms. (1:15)");
}

} // namespace tarvex::test
