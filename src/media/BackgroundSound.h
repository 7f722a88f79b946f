#pragma once

#include <QtGlobal>

class QObject;
class QUrl;

namespace tarvex {

class SoundChannel;

/// The background sound as the interface thread holds it. It tells its channel what to do and never waits for it, so
/// the volume here is the one last set, whatever the channel has made of it yet. Dropping the sound stops it.
class BackgroundSound {
public:
    /// Plays \a file once at full volume on \a channel, which moves to a new thread of its own, a child of \a threads:
    /// a sound never waits behind one that hangs. Without a channel nothing plays.
    BackgroundSound(const QUrl& file, SoundChannel* channel, QObject* threads);
    /// The thread ends once the channel is gone, which may be never.
    ~BackgroundSound();
    Q_DISABLE_COPY_MOVE(BackgroundSound)

    double volume() const { return m_volume; }
    void setVolume(double volume);

private:
    /// Only posted to, since it may be stuck in the media framework.
    SoundChannel* const m_channel;
    double m_volume = 1;
};

} // namespace tarvex
