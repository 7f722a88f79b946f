/*
 * Presses the back key on resting screens and in the middle of transitions, and checks whether the
 * app quits, goes back a step or stays as it is. One test presses twice in quick succession; the
 * other runs a table of moments, where a fresh Guest is arranged, gets one press and is judged by
 * hasQuit and by its history before and after. Both let the screen settle before they read where
 * the guest ended up.
 */
#include "support/Walks.h"

namespace tarvex::test {

namespace {

/// Lets the clock run, frame by frame, until \a condition holds. False when it never does.
bool waitUntil(Guest& guest, const std::function<bool()>& condition)
{
    // The condition is checked before time passes, so one that already holds costs no frame. At
    // 10000 ms the limit is not yet exceeded, so one more frame runs and the last check comes at
    // 10016 ms.
    for (Duration waited = 0ms; !condition(); waited += 16ms) {
        if (waited > 10s)
            return false;
        guest.wait(16ms);
    }
    return true;
}

} // namespace

TEST(BackKey, PressedTwiceInARowMidFlowLeavesTheGuestInTheFlow)
{
    Guest guest;
    walkToCategories(guest).tap("Liquors");
    // The categories slide away meanwhile.
    guest.wait(100ms).tapBackKey().wait(300ms).tapBackKey();
    EXPECT_FALSE(guest.runtime.hasQuit);
    EXPECT_EQ(guest.settle().screen(), Screens::Type);
    EXPECT_EQ(guest.title(), "Liquors");

    // The second comes as the categories come back, and does not take the guest further.
    guest.tapBackKey().wait(400ms).tapBackKey();
    EXPECT_FALSE(guest.runtime.hasQuit);
    EXPECT_TRUE(guest.settle().sees("What would you like to drink?"));
    // A second press taken as another step back would have dropped this entry from the history
    // too.
    EXPECT_EQ(guest.main().history().last(), (HistoryEntry{Screens::Initial, "screen_initial_category_back"}));
}

TEST(BackKey, QuitsOnlyAScreenAtRestThatOffersNoWayBack)
{
    enum class Outcome { Quits, NothingHappens, GoesBack };
    const struct {
        const char* moment;
        std::function<void(Guest&)> arrange;
        Outcome outcome;
        test::Setup setup = {};
    } cases[] = {
        {"on the home screen", [](Guest& guest) { guest.start(); }, Outcome::Quits},
        {"on the languages", [](Guest& guest) { guest.start().pressPart("mcSleeve"); }, Outcome::Quits},
        {"on the languages, come back to", [](Guest& guest) { walkToEatOrDrink(guest).back(); }, Outcome::Quits},
        {"on the categories", [](Guest& guest) { walkToCategories(guest); }, Outcome::GoesBack},
        {"while the home screen zooms in",
         [](Guest& guest) {
             guest.switchOn();
             const Main& main = guest.main();
             // Until there is a current screen the condition stops at its first part, so the other
             // parts are not reached on the earliest frames.
             EXPECT_TRUE(waitUntil(guest, [&] {
                 return main.currentScreen && guest.screen() == Screens::Home && main.transitions.isRunning()
                        && !main.sprLoadScreen->isShown();
             }));
         },
         Outcome::NothingHappens},
        {"while the languages come in",
         [](Guest& guest) {
             guest.start().tapPart("mcSleeve");
             // The overlay's spinner goes as the languages begin to spring in.
             EXPECT_TRUE(waitUntil(
                 guest, [&] { return guest.screen() == Screens::Initial && !guest.main().sprLoadScreen->isShown(); }));
         },
         Outcome::NothingHappens},
        {"while eat and drink slide away", [](Guest& guest) { walkToEatOrDrink(guest).tapPart("mcDrink").wait(100ms); },
         Outcome::NothingHappens},
        {"while the intro video plays",
         [](Guest& guest) {
             guest.start().pressPart("mcSleeve");
             const VideoPlayback* video = guest.main().media.videoPlayback();
             EXPECT_TRUE(guest.screen() == Screens::Video && video && video->started());
         },
         Outcome::NothingHappens, test::Setup{.assets = test::Setup::Assets::All}},
        {"while a page of the list is asked again",
         [](Guest& guest) {
             // The first failure brings up Retry; the stall set later keeps the repeated request
             // unanswered while the key is pressed.
             guest.server.fail("fromrow=20", TestServer::Fault::Status500, 1);
             walkToSpanishReds(guest);
             for (int drags = 0; drags < 10 && !guest.sees("Retry"); ++drags)
                 guest.drag({700, 700}, {700, 100}).settle();
             guest.server.fail("fromrow=20", TestServer::Fault::Stall);
             guest.tap("Retry").wait(100ms);
             EXPECT_FALSE(guest.main().sprLoadScreen->isShown());
         },
         Outcome::NothingHappens},
        {"while the offline copy downloads",
         [](Guest& guest) {
             // One file is left to download and it stalls, so the download is still under way at
             // the key press.
             guest.server.patch(
                 "api.php", [](QJsonObject& package) { package["downloadList"] = QJsonArray{"local/data/tarvex.db"}; });
             guest.server.fail("tarvex.db", TestServer::Fault::Stall);
             guest.start().openOptions().press("Offline mode").pressPart("btnSwitch").press("Continue");
             EXPECT_TRUE(guest.sees("Downloading data..."));
         },
         Outcome::NothingHappens},
    };
    for (const auto& [moment, arrange, outcome, setup] : cases) {
        SCOPED_TRACE(moment);
        Guest guest(setup);
        arrange(guest);
        const QList<HistoryEntry> before = guest.main().history();
        // The button and the key must agree: it shows just where the key leads back.
        EXPECT_EQ(guest.main().sprTopBar->backButtonVisible(), outcome == Outcome::GoesBack);

        guest.tapBackKey();
        EXPECT_EQ(guest.runtime.hasQuit, outcome == Outcome::Quits);
        // Going back takes off the last entry, so three become two. Otherwise a flow under way may
        // still add entries, and with two before and three after just the first two are compared.
        const QList<HistoryEntry> after = guest.settle().main().history();
        if (outcome == Outcome::GoesBack)
            EXPECT_EQ(after, before.first(before.size() - 1));
        else
            EXPECT_EQ(after.mid(0, before.size()), before) << "where the guest was, whether or not the flow went on";
    }
}

} // namespace tarvex::test
