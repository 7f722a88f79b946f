#include "media/VideoStream.h"

#include "base/Clock.h"
#include "media/DecoderThreads.h"
#include "media/VideoSurfaces.h"

#include <QQuickWindow>
#include <QVideoFrame>
#include <QVideoSink>

namespace tarvex {

namespace {

/// Longer than a paused pipeline takes to show its frame on a busy machine; a pipeline at its end shows none.
constexpr auto pauseTime = 500ms;
/// Longer than a resumed pipeline takes to show its next frame on a busy machine.
constexpr auto resumeTime = 500ms;

} // namespace

VideoStream::VideoStream(Clip* parent)
    : Clip(parent)
    , m_player(new QMediaPlayer(this))
    , m_surface(VideoSurfaces::take(this))
{
    setSize(parent->size());
    m_surface->setSize(size());
    m_player->setAudioOutput(new QAudioOutput(m_player));
    m_player->setVideoOutput(m_surface.get());

    // Queued, so that no listener closes the player from inside one of its own calls.
    listen(
        m_player->videoSink(), &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& frame) {
            if (!frame.isValid())
                return;
            if (m_framesShown++ == 0)
                emit firstFrameShown();
            else if (std::exchange(m_pauseAsked, false))
                m_player->pause();
        },
        Qt::QueuedConnection);
    listen(
        m_player.get(), &QMediaPlayer::mediaStatusChanged, this,
        [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                emit ended();
        },
        Qt::QueuedConnection);
    listen(
        m_player.get(), &QMediaPlayer::errorOccurred, this, [this] { emit failed(); }, Qt::QueuedConnection);
}

void VideoStream::play(const QUrl& file)
{
    limitDecoderThreads();
    m_player->setSource(file);
    m_player->play();
}

void VideoStream::pause()
{
    // A pipeline that is paused while it is still starting may not start again for a second, so one that has shown
    // only its first frame pauses on its next.
    if (m_framesShown < 2)
        m_pauseAsked = true;
    else
        m_player->pause();
}

void VideoStream::resume()
{
    if (std::exchange(m_pauseAsked, false))
        return;
    m_player->play();
    // A pipeline that was paused while it was still starting can stay on its frame, and a seek sets it going. But a
    // seek first waits for the pipeline to settle, which a playing one does only by handing frames to this thread: up
    // to a second. So the seek is made only when no frame has come by then.
    Clock::after(resumeTime, this, [this, shown = m_framesShown] {
        if (m_framesShown == shown && m_player->playbackState() == QMediaPlayer::PlayingState)
            m_player->setPosition(m_player->position() + 1);
    });
}

void VideoStream::setMute(bool mute)
{
    if (isOpen(this))
        m_player->audioOutput()->setMuted(mute);
}

void VideoStream::close()
{
    if (QQuickWindow* window = this->window(); window && m_player->playbackState() == QMediaPlayer::PlayingState)
        releaseAtRest(window);
    else
        m_player->stop();
    if (m_surface)
        VideoSurfaces::giveBack(m_surface, m_player);
}

void VideoStream::releaseAtRest(QQuickWindow* window)
{
    // Qt's video sink hands each frame to this thread and waits for it. So whatever waits here for the pipeline while
    // it plays, as stopping it does, stalls for 300 ms. Pausing does not wait. The paused player stays until the
    // pipeline rests on its frame.
    m_player->pause();
    m_player->audioOutput()->setMuted(true);
    m_player->setParent(window->contentItem());
    QMediaPlayer* player = m_player;
    const auto release = [player] { player->deleteLater(); };
    connect(player->videoSink(), &QVideoSink::videoFrameChanged, player, release, Qt::QueuedConnection);
    Clock::after(pauseTime, player, release);
}

} // namespace tarvex
