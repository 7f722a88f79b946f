#pragma once

#include <QObject>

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
};

} // namespace tarvex
