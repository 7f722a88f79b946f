#include "media/MediaPlayback.h"

#include "base/Heap.h"
#include "config/Settings.h"
#include "media/SoundChannel.h"
#include "media/VideoSurfaces.h"

#include <QCoreApplication>
#include <QMediaFormat>
#include <QQuickWindow>
#include <QThread>
#include <QThreadPool>

namespace tarvex {

namespace {

constexpr auto fadeStepTime = 100ms;
constexpr auto fadeSteps = Settings::soundFadeDelay / fadeStepTime;
/// Outlasts the change of screens that ends a video, so that the work does not disturb its animation.
constexpr auto trimDelay = Settings::slideTransitionAnimationTime + 2 * Settings::transitionDisposeDelay;
/// Sounds whose threads are still stuck in the media framework, or still stopping. Beyond these a sound plays nothing,
/// rather than take one more thread.
constexpr int maxSoundThreads = 4;
/// Longer than a sound takes to stop on a busy machine.
constexpr auto soundStopTime = 2s;

} // namespace

MediaPlayback::MediaPlayback(Clip* gpuLayer)
    : m_gpuLayer(gpuLayer)
    , m_openChannel(SoundChannel::create)
{}

MediaPlayback::~MediaPlayback()
{
    stopAudio();
    // A sound's thread ends once its channel has stopped. One that hangs in the media framework would hold the exit up
    // with it, and is left to end with the process.
    const QDeadlineTimer deadline(soundStopTime);
    for (QThread* thread : findChildren<QThread*>(Qt::FindDirectChildrenOnly)) {
        if (!thread->wait(deadline))
            thread->setParent(nullptr);
    }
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
    const auto threads = findChildren<QThread*>(Qt::FindDirectChildrenOnly);
    const bool threadFree = std::ranges::count_if(threads, &QThread::isRunning) < maxSoundThreads;
    m_sound.emplace(file, threadFree ? m_openChannel() : nullptr, this);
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
    m_video = new VideoPlayback(file, std::move(options), m_gpuLayer);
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
