/*
 * Checks that the guest gets past the intro video to the languages, whether it ends, is tapped
 * away or cannot be shown, and that a home screen without its sleeve leads there too. The paths
 * meet in expectTheLanguages, which asks for the same resting state each time.
 */
#include "support/Guest.h"

namespace tarvex::test {

using testing::ElementsAre;

namespace {

const test::Setup withVideos{.assets = Setup::Assets::All};
constexpr QPointF middle(640, 400);

bool isPlaying(const Guest& guest)
{
    const VideoPlayback* video = guest.main().media.videoPlayback();
    return guest.screen() == Screens::Video && video && video->started();
}

void expectTheLanguages(const Guest& guest)
{
    EXPECT_TRUE(guest.isReady());
    EXPECT_TRUE(guest.sees("Español"));
    EXPECT_EQ(guest.main().media.videoPlayback(), nullptr);
    // Exactly two entries: the video leaves none, and a second round starts over from Home.
    EXPECT_THAT(guest.main().history(), ElementsAre(HistoryEntry{Screens::Home},
                                                    HistoryEntry{Screens::Initial, "screen_initial_language_back"}));
}

} // namespace

TEST(IntroVideo, PlaysUntilItsEndOrATap)
{
    Guest guest(withVideos);
    ASSERT_TRUE(isPlaying(guest.start().pressPart("mcSleeve")));
    // A changed corner shows that a picture has come, and the next check that it moves.
    EXPECT_TRUE(waitInRealTime([&] { return guest.screenshot().pixelColor(10, 10) != Qt::white; }));
    const QImage picture = guest.screenshot();
    EXPECT_TRUE(waitInRealTime([&] { return guest.screenshot() != picture; }));
    ASSERT_TRUE(waitInRealTime([&] { return !isPlaying(guest); }));
    expectTheLanguages(guest.settle());

    ASSERT_TRUE(isPlaying(guest.press("English").home().pressPart("mcSleeve")));
    // The second tap lands before things settle and must not act on the languages coming in.
    expectTheLanguages(guest.tap(middle).tap(middle).settle());
}

TEST(IntroVideo, IsPassedOverWhenUnplayableMissingOrSwitchedOff)
{
    Guest guest;
    guest.writeFile("tq_vid_intro.mp4", "no video");
    // An unplayable file is given up after a time-out, so the clock runs that long first; the
    // missing file below needs no such wait.
    expectTheLanguages(guest.start().pressPart("mcSleeve").wait(Settings::videoTextureTimeOut).settle());

    guest.removeFile("tq_vid_intro.mp4");
    expectTheLanguages(guest.press("English").home().pressPart("mcSleeve"));

    guest.server.reply("avsettings", R"({"enablevideo": false, "enableintrovideo": true})");
    EXPECT_EQ(guest.press("English").home().tap(middle).wait(200ms).screen(), Screens::Initial);
    expectTheLanguages(guest.settle());
}

TEST(Home, WithoutASleeveIsOnlyPassedThrough)
{
    Guest guest;
    guest.removeFile("tq_img_sleeve.jpg");
    expectTheLanguages(guest.start().settle());
    expectTheLanguages(guest.press("English").home());
}

} // namespace tarvex::test
