#pragma once

#include <QMediaPlayer>

#include <atomic>

class QVideoSink;

namespace tarvex {

/// What one playing of a video runs on. Like a sound's channel, it lives on a thread of its own, to which the
/// interface thread only posts, and it tells of its player's state by signals. The frames go from the media
/// framework's threads to the sink of a surface in the window, as they would from a player on the interface thread.
/// Deleting the channel stops its video.
class VideoChannel : public QObject {
    Q_OBJECT

public:
    /// The channel of the media framework.
    static VideoChannel* create();

    /// Plays \a file from the start into \a sink, which belongs to the interface thread.
    virtual void play(const QUrl& file, QVideoSink* sink) = 0;
    virtual void pause() = 0;
    /// Plays on after a pause or the end.
    virtual void resume() = 0;
    virtual void seek(qint64 position) = 0;
    /// Also before play().
    virtual void setMuted(bool muted) = 0;

    /// The video is no longer wanted. Safe on any thread, also while the channel is stuck in the framework, which may
    /// let go of it long after its deletion was posted.
    void drop() { m_dropped = true; }

signals:
    void playbackStateChanged(QMediaPlayer::PlaybackState state);
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void progressed(qint64 position, qint64 duration);
    void failed();

protected:
    bool isDropped() const { return m_dropped; }

private:
    std::atomic_bool m_dropped = false;
};

} // namespace tarvex
