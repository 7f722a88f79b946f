#include "media/BackgroundSound.h"

#include "media/SoundChannel.h"

#include <QUrl>

namespace tarvex {

BackgroundSound::BackgroundSound(const QUrl& file, SoundChannel* channel)
    : m_channel(channel)
{
    if (channel)
        QMetaObject::invokeMethod(channel, [channel, file] { channel->play(file, 1); });
}

BackgroundSound::~BackgroundSound()
{
    if (!m_channel)
        return;
    m_channel->drop();
    m_channel->deleteLater();
}

void BackgroundSound::setVolume(double volume)
{
    m_volume = volume;
    if (m_channel)
        QMetaObject::invokeMethod(m_channel, [channel = m_channel, volume] { channel->setVolume(float(volume)); });
}

} // namespace tarvex
