/*
 * Checks that a video plays on a thread of its own and that a framework that hangs costs the video
 * alone. MediaPlayback gets a factory for StandIn channels, which note their calls in
 * VideoChannels and enter themselves in its list while they exist. In the other direction,
 * tellOf() makes the newest of them emit a media status, as the player would. The first test
 * follows one looping video from start to stop, and the second walks through pages and the intro
 * while the channels hang.
 */
#include "media/VideoChannel.h"
#include "media/ChannelCalls.h"
#include "media/VideoStream.h"
#include "shell/Util.h"
#include "support/DetailWalks.h"

#include <QVideoFrame>
#include <QVideoSink>

namespace tarvex::test {

using testing::ElementsAre;

namespace {

/// Hands out stand-ins for the video's channels, and tells their state back as the player of the last one would.
class VideoChannels : public ChannelCalls {
public:
    using ChannelCalls::ChannelCalls;

    void useIn(MediaPlayback& media);

    // Needs an open channel, as last() must not be called on an empty list. The signal is emitted
    // on the channel's own thread, to which invokeMethod() passes the lambda. The lock keeps the
    // channel from being destroyed before the lambda is posted, since its destructor waits for the
    // same lock in closed().
    void tellOf(QMediaPlayer::MediaStatus status)
    {
        const QMutexLocker lock(&m_mutex);
        VideoChannel* channel = m_open.last();
        QMetaObject::invokeMethod(channel, [channel, status] { emit channel->mediaStatusChanged(status); });
    }

private:
    friend class StandIn;

    void opened(VideoChannel* channel)
    {
        const QMutexLocker lock(&m_mutex);
        m_open << channel;
    }
    void closed(VideoChannel* channel)
    {
        // Comes before the lock, because note() takes the same mutex, which is not recursive.
        note("stop");
        const QMutexLocker lock(&m_mutex);
        m_open.removeOne(channel);
    }

    // In the order of opening, so that the last is the newest. The channels are not owned: each
    // takes itself out when it is destroyed.
    QList<VideoChannel*> m_open;
};

class StandIn : public VideoChannel {
public:
    explicit StandIn(VideoChannels& channels)
        : m_channels(channels)
    {
        m_channels.opened(this);
    }
    ~StandIn() override { m_channels.closed(this); }

    // The sink is left unused, so no frame arrives unless a test puts one there.
    void play(const QUrl& file, QVideoSink*) override { m_channels.play("play " + file.fileName()); }
    void pause() override { m_channels.note("pause"); }
    void resume() override { m_channels.note("resume"); }
    void seek(qint64 position) override { m_channels.note(QString("seek %1").arg(position)); }
    void setMuted(bool muted) override { m_channels.note(muted ? "mute" : "sound"); }

private:
    VideoChannels& m_channels;
};

void VideoChannels::useIn(MediaPlayback& media)
{
    media.setVideoChannels([this] { return new StandIn(*this); });
}

void writeVideos(const Guest& guest)
{
    for (const char* file : {"tq_vid_intro.mp4", "tq_vid_bkg_ct1_01.mp4", "tq_vid_bkg_ct1_02.mp4"})
        guest.writeFile(file, "");
}

} // namespace

TEST(VideoChannel, PlaysOnAThreadOfItsOwnWhatTheInterfaceDecides)
{
    VideoChannels channels;
    Guest guest;
    writeVideos(guest);
    MediaPlayback& media = guest.start().main().media;
    channels.useIn(media);
    QObject owner;
    QStringList reported;
    // Makes a callback that adds its word to the list, so that the list shows which outcomes were
    // reported and in what order.
    const auto report = [&reported](const char* outcome) { return [&reported, outcome] { reported << outcome; }; };

    media.startVideoPlayback(Util::asset(Settings::assetFile_Video_Intro, "mp4"), {.loop = true,
                                                                                   .owner = &owner,
                                                                                   .started = report("started"),
                                                                                   .stopped = report("stopped"),
                                                                                   .failed = report("failed")});
    media.setMute(true);
    ASSERT_TRUE(channels.waitForCalls(3));
    // Passes over the call made before play. The mute came from the interface after the start, and
    // must reach the channel after it too.
    EXPECT_THAT(channels.calls().mid(1), ElementsAre("play tq_vid_intro.mp4", "mute"));

    VideoPlayback* video = media.videoPlayback();
    // Plays the part of the framework: two frames go straight into the stream's sink, after which
    // the playback counts as started.
    for (int shown = 0; shown < 2; ++shown)
        video->findChild<VideoStream*>()->sink()->setVideoFrame(
            QVideoFrame(QVideoFrameFormat({16, 16}, QVideoFrameFormat::Format_BGRA8888)));
    guest.wait(16ms);
    EXPECT_TRUE(video->started());
    video->pauseVideo();
    video->resumeVideo();
    channels.tellOf(QMediaPlayer::EndOfMedia);
    // Each try lets 16 ms pass for the application, whose timer restarts the loop, and then looks
    // at what has crossed the threads in real time. Seven calls are the three from before, the
    // pause and resume, and the seek and resume of the loop.
    EXPECT_TRUE(waitInRealTime([&] { return guest.wait(16ms), channels.calls().size() >= 7; }));
    EXPECT_THAT(channels.calls().mid(3), ElementsAre("pause", "resume", "seek 0", "resume"))
        << "the loop starts again 100 ms after the end";

    media.stopVideo();
    ASSERT_TRUE(channels.waitForCalls(8));
    EXPECT_EQ(channels.calls().last(), "stop");
    // A video that is stopped from outside reports nothing more, neither "stopped" nor "failed".
    EXPECT_THAT(reported, ElementsAre("started"));
    EXPECT_FALSE(channels.calledOnTheInterfaceThread());
}

TEST(VideoChannel, AMediaFrameworkThatHangsCostsTheVideoButNeverTheScreen)
{
    VideoChannels channels(VideoChannels::Play::Hangs);
    Guest guest;
    writeVideos(guest);
    channels.useIn(guest.startInCategory(1).main().media);

    EXPECT_TRUE(openDrink(guest, 1).sees("Alto Mirlo Crianza"));
    // Every video here notes two calls, the second being the play() that hangs, so the expected
    // counts are 2, 4 and 6. A stuck channel cannot be destroyed and adds no "stop".
    ASSERT_TRUE(channels.waitForCalls(2)) << "the page's video hangs in its channel";
    EXPECT_FALSE(guest.parts("mcBkg").isEmpty()) << "the category's picture stands in for it";
    // The page has given the playback up, while its channel is still waiting inside play().
    EXPECT_EQ(guest.main().media.videoPlayback(), nullptr);

    EXPECT_TRUE(openDrink(guest, 1).isReady());
    EXPECT_TRUE(channels.waitForCalls(4)) << "the next video does not wait behind the one that hangs";
    EXPECT_FALSE(guest.parts("mcBkg").isEmpty());
    EXPECT_EQ(guest.home().screen(), Screens::Home);

    guest.pressPart("mcSleeve");
    EXPECT_TRUE(channels.waitForCalls(6)) << "so does the intro video";
    // The intro gets videoTextureTimeOut to show a picture. After that the choice of language
    // appears without it.
    EXPECT_TRUE(guest.wait(Settings::videoTextureTimeOut).settle().sees("English"));
    EXPECT_TRUE(guest.press("English").isReady());
    EXPECT_FALSE(channels.calledOnTheInterfaceThread());
    channels.releaseAll();
}

} // namespace tarvex::test
