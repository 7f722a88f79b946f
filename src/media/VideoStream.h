#pragma once

#include "display/Clip.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace tarvex {

/// One playing of a video file, and the picture of it.
class VideoStream : public Clip {
    Q_OBJECT

public:
    explicit VideoStream(Clip* parent);

    void play(const QUrl& file);
    QMediaPlayer& player() { return m_player; }
    void setMute(bool mute) { m_audio.setMuted(mute); }

signals:
    void firstFrameShown();
    void ended();
    void failed();

protected:
    void close() override;

private:
    QAudioOutput m_audio;
    QMediaPlayer m_player;
    bool m_hasFrame = false;
};

} // namespace tarvex
