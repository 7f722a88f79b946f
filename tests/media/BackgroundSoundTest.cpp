/*
 * Checks that background sounds play on threads of their own, so that a media framework that hangs
 * does not hold up the interface. MediaPlayback gets a factory that makes a StandIn for each
 * sound, and all of them report to one Channels object. They write to it from the sound threads
 * while the test reads it, which is why it locks. The tests start sounds through MediaPlayback or
 * by walking to the type map, wait in real time for the calls to arrive, and let hanging channels
 * go at the end.
 */
#include "media/SoundChannel.h"
#include "shell/Util.h"
#include "support/Guest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

namespace tarvex::test {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

/// Stands in for the media framework's channels. Each notes what it is told, and can hang in play() until released, as
/// the framework once did in setting a source. Or for a minute, so that a hang on the interface thread fails the test
/// rather than leave it running.
class Channels {
public:
    explicit Channels(bool hang = false)
        : m_hang(hang)
    {}

    void useIn(MediaPlayback& media);

    // Gives a copy made under the lock, since a sound thread may add a call while the test reads
    // the list.
    QStringList calls() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    bool waitForCalls(int count) const
    {
        // Returns false after ten seconds without enough calls. The lock must not be held here,
        // because calls() takes it and the mutex is not recursive.
        return waitInRealTime([&] { return calls().size() >= count; }, 10s);
    }
    /// The threads that the channels have played on, in order.
    QList<QThread*> threads() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_threads;
    }
    bool calledOnTheInterfaceThread() const { return m_onInterfaceThread; }
    // Far more permits than the tests have sounds. The semaphore keeps those left over, so that a
    // play() that starts after the release returns at once as well.
    void releaseAll() { m_released.release(1000); }

private:
    friend class StandIn;

    void note(const QString& call)
    {
        const QMutexLocker lock(&m_mutex);
        m_calls << call;
        m_onInterfaceThread = m_onInterfaceThread || QThread::currentThread() == qApp->thread();
    }
    // The call is noted before the hang, so that waitForCalls() also sees a channel that is stuck.
    // The lock is given back before the wait: held through it, it would block calls() and the
    // other sounds.
    void play(const QString& call)
    {
        note(call);
        {
            const QMutexLocker lock(&m_mutex);
            m_threads << QThread::currentThread();
        }
        if (m_hang)
            m_released.tryAcquire(1, 60'000);
    }

    const bool m_hang;
    QSemaphore m_released;
    mutable QMutex m_mutex;
    QStringList m_calls;
    QList<QThread*> m_threads;
    // Atomic, because calledOnTheInterfaceThread() reads it without the lock.
    std::atomic_bool m_onInterfaceThread = false;
};

class StandIn : public SoundChannel {
public:
    explicit StandIn(Channels& channels)
        : m_channels(channels)
    {}
    // A channel is told to stop by being destroyed, so its end is noted as a call.
    ~StandIn() override { m_channels.note("stop"); }

    void play(const QUrl& file, float volume) override
    {
        m_channels.play(QString("play %1 at %2").arg(file.fileName()).arg(volume));
    }
    // Two decimals make the steps of a fade comparable as text: 29/30 becomes "0.97".
    void setVolume(float volume) override { m_channels.note(QString("volume %1").arg(volume, 0, 'f', 2)); }

private:
    Channels& m_channels;
};

void Channels::useIn(MediaPlayback& media)
{
    // The factory keeps a pointer to this object, so it has to outlive the playback. The tests
    // therefore declare it before the Guest.
    media.setSoundChannels([this] { return new StandIn(*this); });
}

QUrl typeMapSound()
{
    return Util::asset(QString(Settings::assetPrefix_Audio_Type) + "_01", "mp3");
}

} // namespace

TEST(BackgroundSound, PlaysOnAThreadOfItsOwnWhatTheInterfaceDecides)
{
    Channels channels;
    Guest guest;
    guest.writeFile("tq_aud_type_01.mp3", "");
    MediaPlayback& media = guest.start().main().media;
    channels.useIn(media);

    media.startSoundPlayback(typeMapSound());
    media.setMute(true);
    media.setMute(false);
    media.fadeStopAudio();
    // The fade runs in 30 steps over soundFadeDelay. Two steps and a margin of 50 ms give 29/30 =
    // 0.97 and 28/30 = 0.93, and the exact list below allows no third step.
    guest.wait(2 * Settings::soundFadeDelay / 30 + 50ms);
    ASSERT_TRUE(channels.waitForCalls(5));
    EXPECT_THAT(channels.calls(), ElementsAre("play tq_aud_type_01.mp3 at 1", "volume 0.00", "volume 1.00",
                                              "volume 0.97", "volume 0.93"));

    // Starts while the first sound is still fading. The old channel stops on one thread and the
    // new one plays on another, so the order of the two calls is open and the comparison ignores
    // it.
    media.startSoundPlayback(typeMapSound());
    ASSERT_TRUE(channels.waitForCalls(7));
    EXPECT_THAT(channels.calls().mid(5), UnorderedElementsAre("stop", "play tq_aud_type_01.mp3 at 1"))
        << "the fading sound is replaced";
    EXPECT_FALSE(channels.calledOnTheInterfaceThread());
    EXPECT_NE(channels.threads()[0], channels.threads()[1]) << "each sound has a thread of its own";
}

TEST(BackgroundSound, AMediaFrameworkThatHangsCostsTheSoundButNeverTheScreen)
{
    Channels channels(true);
    Guest guest;
    guest.writeFile("tq_aud_type_01.mp3", "");
    channels.useIn(guest.start().main().media);
    // Begins at the choice of language, so it can be run after the start and again after home().
    const auto walkToTheMap = [&guest] {
        guest.chooseLanguage("English").pressPart("mcDrink").press("Wines").press("By the bottle");
        guest.press("See the full list");
    };

    walkToTheMap();
    ASSERT_TRUE(channels.waitForCalls(1)) << "the type map's sound hangs in its channel";
    // The walk goes on through the map, the list and home while the channel is still inside
    // play().
    EXPECT_TRUE(guest.press("Europe").press("Spain").sees("Red"));
    EXPECT_EQ(guest.press("Red").screen(), Screens::List);
    EXPECT_EQ(guest.home().screen(), Screens::Home);
    // The playback is gone after the fade even though its channel has not returned.
    EXPECT_FALSE(guest.wait(Settings::soundFadeDelay).main().media.soundPlayback()) << "the sound has faded out";

    walkToTheMap();
    EXPECT_TRUE(channels.waitForCalls(2)) << "the next sound does not wait behind the one that hangs";
    EXPECT_TRUE(guest.isReady());
    EXPECT_FALSE(channels.calledOnTheInterfaceThread());
    channels.releaseAll();
}

TEST(BackgroundSound, SoundsThatHangForGoodTakeFewThreadsAndDoNotHoldUpTheExit)
{
    Channels channels(true);
    // Declared outside the block, so that it can still be read when the Guest has gone. A QPointer
    // turns null when its thread object is deleted.
    QList<QPointer<QThread>> threads;
    {
        Guest guest;
        guest.writeFile("tq_aud_type_01.mp3", "");
        MediaPlayback& media = guest.start().main().media;
        channels.useIn(media);
        // Each sound is stopped at once, but its channel stays stuck in play() and keeps its
        // thread. Four threads may be held in this way, so the last two of the six sounds find
        // none.
        for (int sound = 0; sound < 6; ++sound) {
            media.startSoundPlayback(typeMapSound());
            media.stopAudio();
        }
        ASSERT_TRUE(channels.waitForCalls(4));
        // That nothing happens can only be shown by waiting, here half a second in which no fifth
        // call arrives.
        EXPECT_FALSE(waitInRealTime([&] { return channels.calls().size() > 4; }, 500ms))
            << "the sounds after the fourth play nothing";
        for (QThread* thread : channels.threads())
            threads << thread;

        QElapsedTimer exit;
        exit.start();
        // The exit must not wait for the channels, which would hold their threads for up to a
        // minute.
        guest.switchOff();
        EXPECT_LT(exit.elapsed(), 5000);
    }
    // Comes after the Guest's end on purpose: the threads left behind have to finish and be
    // deleted without the application.
    channels.releaseAll();
    EXPECT_TRUE(waitInRealTime([&] { return std::ranges::all_of(threads, &QPointer<QThread>::isNull); }))
        << "threads that come free after all still end";
}

} // namespace tarvex::test
