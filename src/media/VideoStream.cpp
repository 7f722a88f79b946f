#include "media/VideoStream.h"

#include "base/Clock.h"
#include "media/VideoChannel.h"
#include "media/VideoSurfaces.h"

#include <QVideoFrame>
#include <QVideoSink>

namespace tarvex {

namespace {

/// Longer than a resumed pipeline takes to show its next frame on a busy machine.
constexpr auto resumeTime = 500ms;

} // namespace

template <typename Call>
void VideoStream::post(Call call)
{
    if (m_channel)
        QMetaObject::invokeMethod(m_channel, [channel = m_channel, call] { std::invoke(call, *channel); });
}

VideoStream::VideoStream(Clip* parent, VideoChannel* channel)
    : Clip(parent)
    , m_channel(channel)
    , m_surface(VideoSurfaces::take(this))
{
    setSize(parent->size());
    m_surface->setSize(size());

    // Queued, so that no listener closes the stream from inside the sink's own call.
    listen(
        sink(), &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& frame) {
            if (!frame.isValid())
                return;
            if (m_framesShown++ == 0)
                emit firstFrameShown();
            else if (std::exchange(m_pauseAsked, false))
                post(&VideoChannel::pause);
        },
        Qt::QueuedConnection);
    if (!channel)
        return;
    listen(channel, &VideoChannel::playbackStateChanged, this,
           [this](QMediaPlayer::PlaybackState state) { m_state = state; });
    listen(channel, &VideoChannel::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        m_status = status;
        if (status == QMediaPlayer::EndOfMedia)
            emit ended();
    });
    listen(channel, &VideoChannel::progressed, this, [this](qint64 position, qint64 duration) {
        m_position = position;
        m_duration = duration;
        emit progressed();
    });
    listen(channel, &VideoChannel::failed, this, [this] { emit failed(); });
}

void VideoStream::play(const QUrl& file)
{
    m_source = file;
    post([file, sink = sink()](VideoChannel& channel) { channel.play(file, sink); });
}

void VideoStream::pause()
{
    // A pipeline that is paused while it is still starting may not start again for a second, so one that has shown
    // only its first frame pauses on its next.
    if (m_framesShown < 2)
        m_pauseAsked = true;
    else
        post(&VideoChannel::pause);
}

void VideoStream::resume()
{
    if (std::exchange(m_pauseAsked, false))
        return;
    post(&VideoChannel::resume);
    // A pipeline that was paused while it was still starting can stay on its frame, and a seek sets it going. But a
    // seek first waits for the pipeline to settle, which a playing one does only by handing frames to the interface
    // thread: up to a second. So the seek is made only when no frame has come by then.
    Clock::after(resumeTime, this, [this, shown = m_framesShown] {
        if (m_framesShown == shown && m_state == QMediaPlayer::PlayingState)
            seek(m_position + 1);
    });
}

void VideoStream::restart()
{
    seek(0);
    post(&VideoChannel::resume);
}

void VideoStream::seek(qint64 position)
{
    post([position](VideoChannel& channel) { channel.seek(position); });
}

void VideoStream::setMute(bool mute)
{
    if (isOpen(this))
        post([mute](VideoChannel& channel) { channel.setMuted(mute); });
}

QVideoSink* VideoStream::sink() const
{
    return m_surface->property("videoSink").value<QVideoSink*>();
}

void VideoStream::close()
{
    // Stopping a playing pipeline waits for it, which may take long or, in the media framework's worst, for ever. So
    // the channel stops on its thread, and the surface is spare once the channel is gone.
    if (m_surface)
        VideoSurfaces::giveBack(m_surface, m_channel);
    if (!m_channel)
        return;
    m_channel->drop();
    std::exchange(m_channel, nullptr)->deleteLater();
}

} // namespace tarvex
