#include "media/SoundChannel.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace tarvex {

namespace {

class PlayerChannel final : public SoundChannel {
public:
    void play(const QUrl& file, float volume) override
    {
        m_player = new QMediaPlayer(this);
        m_player->setAudioOutput(new QAudioOutput(m_player));
        setVolume(volume);
        m_player->setSource(file);
        // A sound stopped while its source was being set does not start once that is done.
        if (!isDropped())
            m_player->play();
    }

    void setVolume(float volume) override { m_player->audioOutput()->setVolume(volume); }

private:
    QMediaPlayer* m_player = nullptr;
};

} // namespace

SoundChannel* SoundChannel::create()
{
    return new PlayerChannel;
}

} // namespace tarvex
