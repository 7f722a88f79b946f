#pragma once

#include "base/Clock.h"
#include "display/Clip.h"

namespace tarvex {

class VideoStream;

struct VideoOptions {
    enum class Area { BelowTopBar, FullScreen };

    Area area = Area::BelowTopBar;
    bool loop = false;
    /// The callbacks are dropped when this closes.
    QObject* owner = nullptr;
    /// The first frame is shown. A file that cannot be played reports this and then stopped, at once.
    Callback started;
    /// The video has ended.
    Callback stopped;
    /// No frame came in time. Neither of the other two is called.
    Callback failed;
};

/// One stored video on the GPU layer. The iOS variant loops by fading a second copy in, the others by seeking back.
class VideoPlayback : public Clip {
    Q_OBJECT

public:
    VideoPlayback(QUrl file, VideoOptions options, Clip* gpuLayer);

    void startVideo();
    void pauseVideo();
    void resumeVideo();
    void setMute(bool mute);

    /// Whether frames are being shown and the end has not come.
    bool started() const { return m_started; }

protected:
    void close() override;

private:
    VideoStream* openStream();
    void showFirstFrame();
    void reachEnd(VideoStream* stream);
    void giveUp();
    void crossFadeNearTheEnd();
    void report(const Callback& callback) const;

    const QUrl m_file;
    const VideoOptions m_options;
    const Live<> m_owner;
    const bool m_crossFades;
    bool m_mute;
    bool m_started = false;
    Live<VideoStream> m_shown;
    Live<VideoStream> m_fadingIn;
    Timer m_timeOut;
    std::optional<PendingWork> m_opening;
};

} // namespace tarvex
