#pragma once

#include "media/BackgroundSound.h"
#include "media/VideoPlayback.h"

namespace tarvex {

class SoundChannel;

/// Owns the one background sound and the current video.
class MediaPlayback : public QObject {
    Q_OBJECT

public:
    explicit MediaPlayback(Clip* gpuLayer);
    ~MediaPlayback() override;

    /// Qt loads its media back end with the first player, which would hold that player's screen up for tens of
    /// milliseconds. This has another thread load it, and then makes a video surface ready. Once the window shows.
    void prepare();

    /// Plays a stored sound once. Ignored without a file, and while another sound is held and not fading out.
    void startSoundPlayback(const QUrl& file);
    void stopAudio();
    void fadeStopAudio();
    /// The sound that is held, also when it has played to its end, or null.
    const BackgroundSound* soundPlayback() const { return m_sound ? &*m_sound : nullptr; }
    /// What the sounds from now on play on: a new channel for each.
    void setSoundChannels(std::function<SoundChannel*()> open) { m_openChannel = std::move(open); }

    /// Plays a stored video in place of the current one. Ignored without a file.
    void startVideoPlayback(const QUrl& file, VideoOptions options);
    void stopVideo();
    /// The current video, or null.
    VideoPlayback* videoPlayback() const { return m_video; }

    /// Fades the sound out and stops the video.
    void stopAllPlayback();

    void setMute(bool mute);

private:
    void setVolume(double volume);

    Clip* m_gpuLayer;
    std::function<SoundChannel*()> m_openChannel;
    std::optional<BackgroundSound> m_sound;
    Live<VideoPlayback> m_video;
    Timer m_fadeOut;
    bool m_mute = false;
};

} // namespace tarvex
