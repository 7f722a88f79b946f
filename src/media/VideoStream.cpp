#include "media/VideoStream.h"

#include "base/Clock.h"
#include "media/DecoderThreads.h"

#include <QQuickWindow>
#include <QVideoFrame>
#include <QVideoSink>

namespace tarvex {

namespace {

/// Longer than a paused pipeline takes to show its frame on a busy machine; a pipeline at its end shows none.
constexpr auto pauseTime = 500ms;

} // namespace

VideoStream::VideoStream(Clip* parent)
    : Clip(parent)
    , m_player(new QMediaPlayer(this))
{
    setSize(parent->size());
    setSkin("VideoSurface");
    m_player->setAudioOutput(new QAudioOutput(m_player));
    m_player->setVideoOutput(skin());

    // Queued, so that no listener closes the player from inside one of its own calls.
    listen(
        m_player->videoSink(), &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& frame) {
            if (frame.isValid() && !std::exchange(m_hasFrame, true))
                emit firstFrameShown();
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

void VideoStream::setMute(bool mute)
{
    if (isOpen(this))
        m_player->audioOutput()->setMuted(mute);
}

void VideoStream::close()
{
    QQuickWindow* window = this->window();
    QQuickItem* surface = skin();
    if (!window || m_player->playbackState() != QMediaPlayer::PlayingState) {
        m_player->stop();
        return;
    }
    // Qt's video sink hands each frame to this thread and waits for it. So whatever waits here for the pipeline while
    // it plays, as stopping it or taking its surface out of the window does, stalls for 300 ms. Pausing does not wait.
    // The paused player and its hidden surface stay in the window until the pipeline rests on its frame.
    m_player->pause();
    m_player->audioOutput()->setMuted(true);
    surface->setVisible(false);
    surface->setParentItem(window->contentItem());
    surface->setParent(m_player);
    m_player->setParent(window->contentItem());
    QMediaPlayer* player = m_player;
    const auto release = [player] { player->deleteLater(); };
    connect(player->videoSink(), &QVideoSink::videoFrameChanged, player, release, Qt::QueuedConnection);
    Clock::after(pauseTime, player, release);
}

} // namespace tarvex
