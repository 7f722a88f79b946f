#pragma once

#include "base/Clock.h"

#include <QFutureWatcher>
#include <QtConcurrentRun>

namespace tarvex {

/// Runs \a work on a thread of \a pool, then hands its result to \a done on this thread unless \a owner has closed.
/// The work is finished in any case, and must touch nothing but what it has captured by value.
template <typename Work, typename Done>
void runInBackground(QObject* owner, Work work, Done done, QThreadPool* pool = QThreadPool::globalInstance())
{
    auto* watcher = new QFutureWatcher<std::invoke_result_t<Work>>(owner);
    listen(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done), pending = PendingWork()] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(pool, std::move(work)));
}

} // namespace tarvex
