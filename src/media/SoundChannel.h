#pragma once

#include <QObject>

#include <atomic>

class QUrl;

namespace tarvex {

/// What one background sound plays on. It lives on a thread of its own, to which the interface thread only posts:
/// Qt 6.4's media framework can hang for good inside a call, as setting the source of an MP3 once did against the
/// thread of its parser, and that may cost a sound but never the screen. Deleting the channel stops its sound.
class SoundChannel : public QObject {
    Q_OBJECT

public:
    /// The channel of the media framework.
    static SoundChannel* create();

    /// Plays \a file once from the start. A file that cannot be loaded plays nothing.
    virtual void play(const QUrl& file, float volume) = 0;
    virtual void setVolume(float volume) = 0;

    /// The sound is no longer wanted. Safe on any thread, also while the channel is stuck in the framework, which may
    /// let go of it long after its deletion was posted.
    void drop() { m_dropped = true; }

protected:
    bool isDropped() const { return m_dropped; }

private:
    std::atomic_bool m_dropped = false;
};

} // namespace tarvex
