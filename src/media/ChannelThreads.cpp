/*
 * Gives each channel its own thread, counts the running ones against a limit, and on wait() lets
 * go of those that do not end.
 */
#include "media/ChannelThreads.h"

#include <QThread>

#include <algorithm>

namespace tarvex {

ChannelThreads::ChannelThreads(QString name, int most, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_most(most)
{}

void ChannelThreads::wait(QDeadlineTimer deadline)
{
    for (QThread* thread : findChildren<QThread*>(Qt::FindDirectChildrenOnly)) {
        // The deadline is one point in time shared by all threads, not an allowance for each.
        // Destroying a running QThread is fatal, so a late one is detached from this parent.
        if (!thread->wait(deadline))
            thread->setParent(nullptr);
    }
}

bool ChannelThreads::isFull() const
{
    const auto threads = findChildren<QThread*>(Qt::FindDirectChildrenOnly);
    // Finished threads may still be children until their deleteLater() is handled, so they are not
    // counted.
    return std::ranges::count_if(threads, &QThread::isRunning) >= m_most;
}

void ChannelThreads::start(QObject* channel)
{
    auto* thread = new QThread(this);
    thread->setObjectName(m_name);
    channel->moveToThread(thread);
    connect(channel, &QObject::destroyed, thread, &QThread::quit, Qt::DirectConnection);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

} // namespace tarvex
