#include "media/VideoStream.h"

#include "media/DecoderThreads.h"

#include <QVideoFrame>
#include <QVideoSink>

namespace tarvex {

VideoStream::VideoStream(Clip* parent)
    : Clip(parent)
{
    setSize(parent->size());
    setSkin("VideoSurface");
    m_player.setAudioOutput(&m_audio);
    m_player.setVideoOutput(skin());

    // Queued, so that no listener closes the player from inside one of its own calls.
    listen(
        m_player.videoSink(), &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& frame) {
            if (frame.isValid() && !std::exchange(m_hasFrame, true))
                emit firstFrameShown();
        },
        Qt::QueuedConnection);
    listen(
        &m_player, &QMediaPlayer::mediaStatusChanged, this,
        [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                emit ended();
        },
        Qt::QueuedConnection);
    listen(
        &m_player, &QMediaPlayer::errorOccurred, this, [this] { emit failed(); }, Qt::QueuedConnection);
}

void VideoStream::play(const QUrl& file)
{
    limitDecoderThreads();
    m_player.setSource(file);
    m_player.play();
}

void VideoStream::close()
{
    m_player.stop();
}

} // namespace tarvex
