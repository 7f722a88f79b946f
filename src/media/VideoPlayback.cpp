/*
 * Plays one video file through a VideoStream and reports its start, end or time-out to the owner's
 * callbacks. startVideo() opens the stream and a timer, and the opening phase lasts until a first
 * frame, an error or the time-out. A looping video seeks back to zero at its end or, when it
 * cross-fades, opens a second stream shortly before the end, fades it in and lets it take the
 * place of the first.
 */
#include "media/VideoPlayback.h"

#include "config/Settings.h"
#include "display/Tween.h"
#include "media/VideoStream.h"

namespace tarvex {

namespace {

constexpr auto loopSeekDelay = 100ms;

} // namespace

VideoPlayback::VideoPlayback(QUrl file, VideoOptions options, Clip* gpuLayer)
    : Clip(gpuLayer)
    , m_file(std::move(file))
    , m_options(std::move(options))
    , m_owner(m_options.owner)
    , m_crossFades(m_options.loop && Settings::iPadVersion)
    , m_mute(!Settings::enableAudio)
{
    const int top = m_options.area == VideoOptions::Area::FullScreen ? 0 : Settings::topBarHeight;
    setY(top);
    setSize(Settings::appResolution.shrunkBy({0, top, 0, 0}));
    sendToBack();
}

void VideoPlayback::startVideo()
{
    m_opening.emplace();
    m_shown = openStream();
    connect(m_shown.get(), &VideoStream::firstFrameShown, this, &VideoPlayback::showFirstFrame);
    connect(m_shown.get(), &VideoStream::failed, this, &VideoPlayback::giveUp);
    m_timeOut = Clock::after(Settings::videoTextureTimeOut, this, [this] {
        dispose();
        report(m_options.failed);
    });
}

void VideoPlayback::pauseVideo()
{
    for (VideoStream* stream : {m_shown.get(), m_fadingIn.get()}) {
        if (stream)
            stream->pause();
    }
}

void VideoPlayback::resumeVideo()
{
    for (VideoStream* stream : {m_shown.get(), m_fadingIn.get()}) {
        if (stream)
            stream->resume();
    }
}

void VideoPlayback::setMute(bool mute)
{
    m_mute = mute;
    // This reaches both streams during a cross-fade, and m_mute is kept for those that
    // openStream() makes later.
    for (VideoStream* stream : findChildren<VideoStream*>())
        stream->setMute(mute);
}

void VideoPlayback::close()
{
    m_started = false;
    m_opening.reset();
}

VideoStream* VideoPlayback::openStream()
{
    auto* stream = new VideoStream(this);
    stream->setMute(m_mute);
    connect(stream, &VideoStream::ended, this, [this, stream] { reachEnd(stream); });
    if (m_crossFades)
        listen(
            &stream->player(), &QMediaPlayer::positionChanged, stream, [this] { crossFadeNearTheEnd(); },
            Qt::QueuedConnection);
    stream->play(m_file);
    return stream;
}

void VideoPlayback::showFirstFrame()
{
    m_timeOut.cancel();
    m_opening.reset();
    m_started = true;
    report(m_options.started);
}

void VideoPlayback::reachEnd(VideoStream* stream)
{
    if (!m_options.loop) {
        // The exchange lets one start report one stop: an end that comes before the first frame or
        // after close() reports nothing.
        if (std::exchange(m_started, false))
            report(m_options.stopped);
    } else if (!m_fadingIn || m_fadingIn == stream) {
        // Reached when no second stream is fading in, or when that one has itself ended. The end
        // of the outgoing stream is left alone, as the fade destroys it.
        Clock::after(loopSeekDelay, stream, [stream] {
            stream->player().setPosition(0);
            stream->player().play();
        });
    }
}

void VideoPlayback::giveUp()
{
    // Read before close(), which clears m_opening. An error before the first frame reports started
    // and then stopped, a later one only stopped.
    const bool wasOpening = m_opening.has_value();
    m_timeOut.cancel();
    close();
    destroyDisplayObject(m_shown);
    if (wasOpening)
        report(m_options.started);
    // The started callback may have closed this playback, and then stopped is not reported.
    if (isOpen(this))
        report(m_options.stopped);
}

void VideoPlayback::crossFadeNearTheEnd()
{
    if (m_fadingIn || !m_shown)
        return;
    const QMediaPlayer& player = m_shown->player();
    // If fade and slack were 1000 ms and 200 ms, a video of 10000 ms would open its second copy at
    // the first position past 8800. A duration of zero or less is not yet known and starts
    // nothing.
    const Duration remaining(player.duration() - player.position());
    if (player.duration() <= 0 || remaining >= Settings::videoLoopCrossfadeTime + Settings::videoLoopCrossfadeSlack)
        return;

    VideoStream* next = openStream();
    m_fadingIn = next;
    next->setOpacity(0);
    connect(next, &VideoStream::firstFrameShown, this, [this, next] {
        Tween(next, Settings::videoLoopCrossfadeTime).to("opacity", 1).start([this] {
            // The inner exchange empties m_fadingIn and moves its stream to m_shown, and the outer
            // one yields the old stream to be destroyed. With m_fadingIn empty, the next loop can
            // fade again.
            destroyDisplayObject(std::exchange(m_shown, std::exchange(m_fadingIn, nullptr)));
        });
    });
}

void VideoPlayback::report(const Callback& callback) const
{
    if (callback && m_owner)
        callback();
}

} // namespace tarvex
