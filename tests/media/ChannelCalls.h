#pragma once

#include "support/TestApplication.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QThread>

namespace tarvex::test {

/// What stand-ins for the media framework's channels are told, on whichever threads. Playing can hang until released,
/// as the framework once did in setting a source; or for a minute, so that a hang on the interface thread fails the
/// test rather than leave it running.
class ChannelCalls {
public:
    enum class Play { Returns, Hangs };

    explicit ChannelCalls(Play play = Play::Returns)
        : m_hang(play == Play::Hangs)
    {}

    QStringList calls() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    bool waitForCalls(int count) const
    {
        return waitInRealTime([&] { return calls().size() >= count; }, 10s);
    }
    /// The threads that the channels have played on, in order.
    QList<QThread*> threads() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_threads;
    }
    bool calledOnTheInterfaceThread() const { return m_onInterfaceThread; }
    void releaseAll() { m_released.release(1000); }

    void note(const QString& call)
    {
        const QMutexLocker lock(&m_mutex);
        m_calls << call;
        m_onInterfaceThread = m_onInterfaceThread || QThread::currentThread() == qApp->thread();
    }
    void play(const QString& call)
    {
        note(call);
        {
            const QMutexLocker lock(&m_mutex);
            m_threads << QThread::currentThread();
        }
        if (m_hang)
            m_released.tryAcquire(1, 60'000);
    }

protected:
    mutable QMutex m_mutex;

private:
    const bool m_hang;
    QSemaphore m_released;
    QStringList m_calls;
    QList<QThread*> m_threads;
    std::atomic_bool m_onInterfaceThread = false;
};

} // namespace tarvex::test
