#include "painter/Job.h"

#include <QDir>
#include <QSaveFile>
#include <QtConcurrentMap>

#include <atomic>

namespace tarvex::paint {

namespace {

constexpr int jpegQuality = 92;
// For a PNG file the "quality" is the haste of the compression; the picture is the same.
constexpr int pngQuality = 80;

} // namespace

Job::Job(QString path, std::function<QImage()> paint)
    : Job(std::move(path), [paint = std::move(paint)](const QString& file) {
        return paint().save(file, nullptr, file.endsWith(".png") ? pngQuality : jpegQuality);
    })
{}

Job::Job(QString path, std::function<bool(const QString&)> write)
    : path(std::move(path))
    , write(std::move(write))
{}

Job fileJob(QString path, QByteArray contents)
{
    return {std::move(path), [contents = std::move(contents)](const QString& name) {
                QSaveFile file(name);
                return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit();
            }};
}

bool runJobs(const Jobs& jobs, const QString& folder)
{
    // Qt converts and scales large pictures on the global pool, which must not be filled by the jobs that wait for it.
    QThreadPool pool;
    std::atomic_bool succeeded = true;
    QtConcurrent::blockingMap(&pool, jobs.begin(), jobs.end(), [&](const Job& job) {
        const QFileInfo file(QDir(folder), job.path);
        if (!QDir().mkpath(file.absolutePath()) || !job.write(file.absoluteFilePath())) {
            qCritical("Could not make %s", qPrintable(file.absoluteFilePath()));
            succeeded = false;
        }
    });
    return succeeded;
}

} // namespace tarvex::paint
