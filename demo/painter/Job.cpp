#include "painter/Job.h"

#include <QDir>
#include <QSaveFile>
#include <QThreadPool>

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
    // On the global pool, since from any other thread Qt hands large fills to that pool in slices, and the jobs then
    // spend as long waking each other as painting.
    QThreadPool& pool = *QThreadPool::globalInstance();
    std::atomic_bool succeeded = true;
    for (const Job& job : jobs) {
        pool.start([&] {
            const QFileInfo file(QDir(folder), job.path);
            if (!QDir().mkpath(file.absolutePath()) || !job.write(file.absoluteFilePath())) {
                qCritical("Could not make %s", qPrintable(file.absoluteFilePath()));
                succeeded = false;
            }
        });
    }
    pool.waitForDone();
    return succeeded;
}

} // namespace tarvex::paint
