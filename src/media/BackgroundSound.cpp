/*
 * Runs a sound channel on a thread of its own and steers it by posted calls, from play() at
 * construction to deleteLater() at the end. The channel's destruction then ends the thread.
 */
#include "media/BackgroundSound.h"

#include "media/SoundChannel.h"

#include <QThread>
#include <QUrl>

namespace tarvex {

BackgroundSound::BackgroundSound(const QUrl& file, SoundChannel* channel, QObject* threads)
    : m_channel(channel)
{
    if (!channel)
        return;
    auto* thread = new QThread(threads);
    thread->setObjectName("Background sound");
    channel->moveToThread(thread);
    // Direct, so that the thread can quit even while the interface thread is blocked waiting for
    // it.
    QObject::connect(channel, &QObject::destroyed, thread, &QThread::quit, Qt::DirectConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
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
