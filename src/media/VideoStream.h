#pragma once

#include "display/Clip.h"

#include <QMediaPlayer>

class QVideoSink;

namespace tarvex {

class VideoChannel;

/// One playing of a video file, and the picture of it. The player runs on a channel of its own and is only posted to;
/// what it last told of its state is mirrored here.
class VideoStream : public Clip {
    Q_OBJECT

public:
    /// Without a channel nothing plays, and no frame comes.
    VideoStream(Clip* parent, VideoChannel* channel);

    void play(const QUrl& file);
    void pause();
    /// Plays on after a pause.
    void resume();
    /// Plays again from the start.
    void restart();
    void seek(qint64 position);
    void setMute(bool mute);

    const QUrl& source() const { return m_source; }
    QVideoSink* sink() const;
    QMediaPlayer::PlaybackState playbackState() const { return m_state; }
    QMediaPlayer::MediaStatus mediaStatus() const { return m_status; }
    qint64 position() const { return m_position; }
    qint64 duration() const { return m_duration; }

signals:
    void firstFrameShown();
    void progressed();
    void ended();
    void failed();

protected:
    void close() override;

private:
    template <typename Call>
    void post(Call call);

    /// Owned, but lives on its own thread and may be stuck there.
    VideoChannel* m_channel;
    /// Lives on with its window.
    QPointer<QQuickItem> m_surface;
    QUrl m_source;
    QMediaPlayer::PlaybackState m_state = QMediaPlayer::StoppedState;
    QMediaPlayer::MediaStatus m_status = QMediaPlayer::NoMedia;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    int m_framesShown = 0;
    bool m_pauseAsked = false;
};

} // namespace tarvex
