#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace tarvex::paint {

/// One file to make. Jobs run side by side, so they share nothing that changes.
struct Job {
    /// A picture. The path's suffix chooses the format.
    Job(QString path, std::function<QImage()> paint);
    /// Any other file. `write` is given its absolute path, whose folder exists, and says whether it succeeded.
    Job(QString path, std::function<bool(const QString& file)> write);

    /// Relative to the account's folder.
    QString path;
    std::function<bool(const QString& file)> write;
};

using Jobs = std::vector<Job>;

/// What a set may read while it lists its jobs.
struct Sources {
    /// The account's folder.
    QString account;
    /// The account's SQLite file; empty unless the set asks for it in CMakeLists.txt.
    QString database;
};

/// A job that writes `contents` as they are.
Job fileJob(QString path, QByteArray contents);

/// Makes all the files below `folder`, and names on the error stream those that failed.
bool runJobs(const Jobs& jobs, const QString& folder);

} // namespace tarvex::paint
