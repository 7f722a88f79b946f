#include "media/MediaPlayback.h"

#include "base/Heap.h"
#include "config/Settings.h"
#include "media/ChannelThreads.h"
#include "media/SoundChannel.h"
#include "media/VideoChannel.h"
#include "media/VideoSurfaces.h"

#include <QCoreApplication>
#include <QMediaFormat>
#include <QQuickWindow>
#include <QThreadPool>

namespace tarvex {

namespace {

constexpr auto fadeStepTime = 100ms;
constexpr auto fadeSteps = Settings::soundFadeDelay / fadeStepTime;
/// Outlasts the change of screens that ends a video, so that the work does not disturb its animation.
constexpr auto trimDelay = Settings::slideTransitionAnimationTime + 2 * Settings::transitionDisposeDelay;
/// Sounds whose threads are still stuck in the media framework, or still stopping.
constexpr int maxSoundThreads = 4;
/// The two streams of a cross-fade, the two of the video before, which may still be stopping, and two stuck.
constexpr int maxVideoThreads = 6;
/// Longer than a sound or video takes to stop on a busy machine.
constexpr auto channelStopTime = 2s;

} // namespace

MediaPlayback::MediaPlayback(Clip* gpuLayer)
    : m_gpuLayer(gpuLayer)
    , m_soundThreads(new ChannelThreads("Background sound", maxSoundThreads, this))
    , m_videoThreads(new ChannelThreads("Video", maxVideoThreads, this))
    , m_openChannel(SoundChannel::create)
    , m_openVideoChannel(VideoChannel::create)
{}

MediaPlayback::~MediaPlayback()
{
    stopAudio();
    stopVideo();
    // The players go before the window, whose surfaces they draw into.
    const QDeadlineTimer deadline(channelStopTime);
    m_soundThreads->wait(deadline);
    m_videoThreads->wait(deadline);
}

void MediaPlayback::prepare()
{
    QThreadPool::globalInstance()->start([window = QPointer(m_gpuLayer->window())] {
        QMediaFormat().supportedFileFormats(QMediaFormat::Decode);
        QMetaObject::invokeMethod(qApp, [window] {
            if (window)
                VideoSurfaces::prepare(window);
        });
    });
}

void MediaPlayback::startSoundPlayback(const QUrl& file)
{
    if (file.isEmpty() || (m_sound && !m_fadeOut.isActive()))
        return;
    stopAudio();
    m_sound.emplace(file, m_soundThreads->open(m_openChannel));
    m_mute = !Settings::enableAudio;
}

void MediaPlayback::stopAudio()
{
    m_fadeOut.cancel();
    m_sound.reset();
}

void MediaPlayback::fadeStopAudio()
{
    if (!m_sound || m_fadeOut.isActive())
        return;
    // A muted step is skipped, so the fade goes on from where it stood once the sound is heard again.
    m_fadeOut = Clock::every(fadeStepTime, this, [this, step = 0, volume = 1.0]() mutable {
        if (++step == fadeSteps)
            return stopAudio();
        const double next = volume - 1.0 / fadeSteps;
        if (m_mute || next < 0)
            return;
        volume = next;
        setVolume(next);
    });
}

void MediaPlayback::startVideoPlayback(const QUrl& file, VideoOptions options)
{
    if (file.isEmpty())
        return;
    stopVideo();
    m_video = new VideoPlayback(file, std::move(options), m_gpuLayer,
                                [this] { return m_videoThreads->open(m_openVideoChannel); });
    listen(m_video.get(), &QObject::destroyed, this, [this] { Clock::after(trimDelay, this, Heap::trim); });
    m_video->startVideo();
}

void MediaPlayback::stopVideo()
{
    destroyDisplayObject(m_video);
}

void MediaPlayback::stopAllPlayback()
{
    fadeStopAudio();
    stopVideo();
}

void MediaPlayback::setMute(bool mute)
{
    m_mute = mute;
    if (!mute || !m_fadeOut.isActive())
        setVolume(mute ? 0 : 1);
    if (m_video)
        m_video->setMute(mute);
}

void MediaPlayback::setVolume(double volume)
{
    if (m_sound)
        m_sound->setVolume(volume);
}

} // namespace tarvex
