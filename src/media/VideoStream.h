#pragma once

#include "display/Clip.h"

#include <QAudioOutput>
#include <QMediaPlayer>

class QQuickWindow;

namespace tarvex {

/// One playing of a video file, and the picture of it.
class VideoStream : public Clip {
    Q_OBJECT

public:
    explicit VideoStream(Clip* parent);

    void play(const QUrl& file);
    void pause();
    /// Plays on after a pause.
    void resume();
    QMediaPlayer& player() { return *m_player; }
    void setMute(bool mute);

signals:
    void firstFrameShown();
    void ended();
    void failed();

protected:
    void close() override;

private:
    void releaseAtRest(QQuickWindow* window);

    /// May outlive the stream, when that closes while it plays; see close().
    QPointer<QMediaPlayer> m_player;
    /// Lives on with its window.
    QPointer<QQuickItem> m_surface;
    int m_framesShown = 0;
    bool m_pauseAsked = false;
};

} // namespace tarvex
