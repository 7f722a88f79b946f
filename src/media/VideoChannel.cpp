/*
 * Runs one video on a QMediaPlayer that is made when play() is called, and passes the player's
 * signals on as the channel's own. Pausing, resuming and seeking do nothing until then, while the
 * mute setting is kept apart from the player and so may come first. Playback starts only if the
 * channel has not been dropped by the time the source is set.
 */
#include "media/VideoChannel.h"

#include "media/DecoderThreads.h"

#include <QAudioOutput>

namespace tarvex {

namespace {

class VideoPlayerChannel final : public VideoChannel {
public:
    // The body runs before m_player is destroyed, so the connections are cut by the time the
    // player is torn down.
    ~VideoPlayerChannel() override
    {
        // The player tells of its stop as it goes, which nobody waits for.
        if (m_player)
            m_player->disconnect(this);
    }

    void play(const QUrl& file, QVideoSink* sink) override
    {
        // Made here and not in the constructor, so the player belongs to the thread that runs
        // play().
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(new QAudioOutput(m_player.get()));
        m_player->audioOutput()->setMuted(m_muted);
        m_player->setVideoSink(sink);
        QMediaPlayer* player = m_player.get();
        connect(player, &QMediaPlayer::playbackStateChanged, this, &VideoChannel::playbackStateChanged);
        connect(player, &QMediaPlayer::mediaStatusChanged, this, &VideoChannel::mediaStatusChanged);
        connect(player, &QMediaPlayer::errorOccurred, this, &VideoChannel::failed);
        connect(player, &QMediaPlayer::positionChanged, this,
                [this, player](qint64 position) { emit progressed(position, player->duration()); });
        limitDecoderThreads();
        m_player->setSource(file);
        // A video closed while its source was being set does not start once that is done.
        if (!isDropped())
            m_player->play();
    }

    void pause() override
    {
        if (m_player)
            m_player->pause();
    }

    void resume() override
    {
        if (m_player)
            m_player->play();
    }

    void seek(qint64 position) override
    {
        if (m_player)
            m_player->setPosition(position);
    }

    void setMuted(bool muted) override
    {
        // Kept even without a player, because play() applies it to the one it makes.
        m_muted = muted;
        if (m_player)
            m_player->audioOutput()->setMuted(muted);
    }

private:
    std::unique_ptr<QMediaPlayer> m_player;
    bool m_muted = false;
};

} // namespace

VideoChannel* VideoChannel::create()
{
    return new VideoPlayerChannel;
}

} // namespace tarvex
