/*
 * Plays real video and sound behind the detail page, and the intro video, and checks how they
 * loop, fade, give way to each other and cope with broken files. Two kinds of time are at work:
 * wait() moves the test's clock, which drives fades and loops, while the players run in real time,
 * which waitInRealTime lets pass. Conditions that depend on both therefore move the clock inside
 * the real-time wait.
 */
#include "media/VideoStream.h"
#include "shell/Util.h"
#include "support/DetailWalks.h"

#include <QVideoFrame>
#include <QVideoSink>

namespace tarvex::test {

namespace {

// Streams already closed can still be children of the playback, so they are left out. Without a
// playback the list is empty, and value(0) then gives null.
QList<VideoStream*> streams(const Guest& guest)
{
    const VideoPlayback* video = guest.main().media.videoPlayback();
    QList<VideoStream*> found = video ? video->findChildren<VideoStream*>() : QList<VideoStream*>();
    found.removeIf([](const VideoStream* stream) { return !isOpen(stream); });
    return found;
}

/// Whether the picture beside the bottle changes twice, which takes running frames. The clock runs too, because
/// on a busy machine the video may have reached its end, and loops by the clock.
bool backgroundMoves(Guest& guest)
{
    const auto strip = [&guest] { return guest.wait(16ms).screenshot().copy(0, 100, 60, 600); };
    QImage last = strip();
    int changes = 0;
    return waitInRealTime([&] {
        const QImage now = strip();
        // Each picture is compared with the one before: for A, A, B, C the count goes 0, 1, 2. A
        // single change could be the first picture just appearing.
        changes += std::exchange(last, now) != now;
        return changes == 2;
    });
}

// Positions are in milliseconds: 300 before the end of a 10000 ms video is 9700. The duration must
// be known by then.
void windForward(VideoStream* stream, Duration beforeTheEnd)
{
    stream->player().setPosition(stream->player().duration() - beforeTheEnd.count());
}

} // namespace

TEST(DetailMedia, AVideoLoopsBehindThePageAndItsSoundFadesWhenTheGuestLeaves)
{
    Guest guest({.assets = test::Setup::Assets::All});
    const MediaPlayback& media = openDrink(guest.startInCategory(1), 1).main().media;
    ASSERT_EQ(streams(guest).size(), 1);
    const QMediaPlayer& player = streams(guest)[0]->player();
    EXPECT_EQ(player.source().fileName(), "tq_vid_bkg_ct1_01.mp4");
    EXPECT_TRUE(backgroundMoves(guest));

    windForward(streams(guest)[0], 300ms);
    ASSERT_TRUE(waitInRealTime([&] { return player.mediaStatus() == QMediaPlayer::EndOfMedia; }));
    // The restart hangs on the test's clock, so each check moves it on first.
    EXPECT_TRUE(waitInRealTime([&] { return guest.wait(50ms), player.playbackState() == QMediaPlayer::PlayingState; }));
    EXPECT_TRUE(backgroundMoves(guest));

    ASSERT_TRUE(media.soundPlayback());
    guest.tap("Go back").wait(Settings::soundFadeDelay / 2);
    EXPECT_FALSE(media.videoPlayback());
    // Half-way through the fade anything from 0.45 to 0.65 is accepted, and the video is already
    // gone while the sound still fades.
    EXPECT_NEAR(media.soundPlayback()->volume(), 0.55, 0.1);
    EXPECT_FALSE(guest.wait(Settings::soundFadeDelay).main().media.soundPlayback());

    EXPECT_EQ(streams(openDrink(guest, 1)).value(0)->player().source().fileName(), "tq_vid_bkg_ct1_02.mp4");
    EXPECT_TRUE(streams(openDrink(guest, 1)).isEmpty()) << "there is no third video";
    EXPECT_FALSE(guest.parts("mcBkg").isEmpty());
    EXPECT_TRUE(media.soundPlayback()) << "but the last sound serves again";
}

TEST(DetailMedia, EachVideoShowsInTheSurfaceOfTheOneBeforeButNotWithItsLastPicture)
{
    Guest guest({.assets = test::Setup::Assets::All});
    const QPointer<QVideoSink> surface = streams(openDrink(guest.startInCategory(1), 1)).value(0)->player().videoSink();
    ASSERT_TRUE(surface && surface->videoFrame().isValid());

    guest.tap("Go back");
    // Ends when the surface is deleted or its last picture cleared; the next line tells the two
    // apart.
    ASSERT_TRUE(waitInRealTime([&] { return guest.wait(50ms), !surface || !surface->videoFrame().isValid(); }));
    ASSERT_TRUE(surface) << "the surface stays, as binding a new one to the window holds the interface up";
    EXPECT_EQ(streams(openDrink(guest, 1)).value(0)->player().videoSink(), surface.get());
}

TEST(DetailMedia, ASoundMutedWhileItFadesGoesOnFadingFromWhereItStood)
{
    constexpr auto step = Settings::soundFadeDelay / 30;
    Guest guest({.assets = test::Setup::Assets::All});
    MediaPlayback& media = guest.start().main().media;
    media.startSoundPlayback(Util::asset(QString(Settings::assetPrefix_Audio_Type) + "_01", "mp3"));
    ASSERT_TRUE(media.soundPlayback());
    const auto volume = [&media] { return media.soundPlayback()->volume(); };

    media.fadeStopAudio();
    // The extra half step puts the readings between two volume changes: 10 of 30 steps are done
    // and 20/30 is left.
    guest.wait(10 * step + step / 2);
    EXPECT_NEAR(volume(), 20 / 30.0, 0.001);
    media.setMute(true);
    guest.wait(10 * step);
    EXPECT_NEAR(volume(), 20 / 30.0, 0.001) << "the fading volume stays";
    media.setMute(false);
    EXPECT_EQ(volume(), 1);
    guest.wait(step);
    EXPECT_NEAR(volume(), 19 / 30.0, 0.001) << "and then goes on where it stood";
    // Muted time counts: 10.5 + 10 + 1 + 9 steps make 30.5, just past the 30 of a full fade,
    // although the volume stood at 19/30 shortly before.
    EXPECT_FALSE(guest.wait(9 * step).main().media.soundPlayback()) << "the fade still ends on time";
}

TEST(DetailMedia, OnIosTheLoopFadesIntoASecondCopy)
{
    Guest guest({.variant = "ios", .assets = test::Setup::Assets::All});
    openDrink(guest.startInCategory(1), 1);
    // The second round shows that the copy which took over is replaced in turn.
    for (int round = 0; round < 2; ++round) {
        const Live<VideoStream> ending = streams(guest).value(0);
        ASSERT_TRUE(ending && waitInRealTime([&] { return ending->player().position() > 0; }));
        windForward(ending, 1500ms);
        ASSERT_TRUE(waitInRealTime(
            [&] { return guest.wait(16ms), streams(guest).size() == 2 && streams(guest)[1]->opacity() > 0; }));
        EXPECT_NEAR(streams(guest.wait(Settings::videoLoopCrossfadeTime / 2)).last()->opacity(), 0.5, 0.1);
        guest.wait(Settings::videoLoopCrossfadeTime / 2);
        EXPECT_FALSE(ending);
        EXPECT_TRUE(backgroundMoves(guest));
    }
}

TEST(DetailMedia, BrokenFilesDoNotKeepThePageFromTheGuest)
{
    Guest guest;
    guest.writeFile("tq_vid_bkg_ct1_01.mp4", "no video");
    guest.writeFile("tq_vid_bkg_ct1_02.mp4", "");
    guest.writeFile("tq_aud_bkg_ct1_01.mp3", "no sound");
    guest.startInCategory(1);
    // Two visits, as each takes the next video: first the file of text, then the empty one.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_TRUE(openDrink(guest, 1).isReady());
        EXPECT_TRUE(guest.sees("Alto Mirlo Crianza") && guest.sees("Go back"));
    }
    const MediaPlayback& media = guest.home().wait(Settings::soundFadeDelay).main().media;
    EXPECT_FALSE(media.videoPlayback() || media.soundPlayback());
}

TEST(IntroVideo, PlaysToItsEndAndLeadsToTheLanguages)
{
    Guest guest({.assets = test::Setup::Assets::All});
    guest.start().tap(QPointF(600, 400));
    ASSERT_TRUE(waitInRealTime([&] { return !streams(guest.wait(16ms)).isEmpty(); }));
    EXPECT_TRUE(backgroundMoves(guest));
    EXPECT_TRUE(waitInRealTime([&] { return guest.wait(16ms).screen() == Screens::Initial; }));
    EXPECT_TRUE(guest.settle().sees("English"));
}

} // namespace tarvex::test
