/*
 * Writes through a QSaveFile and commits it either at once or on a single disk thread. Both ways
 * of closing first take the file out of m_file, so the stream is finished afterwards, and further
 * writing or closing reports failure.
 */
#include "base/FileStreamNoBackup.h"

#include "base/Background.h"

#include <QDir>
#include <QSaveFile>

#include <atomic>

#include <sys/xattr.h>

namespace tarvex {

namespace {

// Atomic because the disk thread reads it while another thread may set it.
std::atomic<bool> marksFiles = false;

QThreadPool* diskThread()
{
    static QThreadPool pool;
    // A single thread makes the commits run one after another, in the order they were queued.
    pool.setMaxThreadCount(1);
    return &pool;
}

bool commitFile(QSaveFile& file)
{
    // commit() alone overlooks a failure to write out the last buffered bytes.
    if (!file.isOpen() || !file.flush() || !file.commit())
        return false;
    if (marksFiles) {
        // Best effort: not every file system has extended attributes.
        constexpr std::string_view no = "false";
        setxattr(QFile::encodeName(file.fileName()).constData(), "user.xdg.robots.backup", no.data(), no.size(), 0);
    }
    return true;
}

} // namespace

FileStreamNoBackup::FileStreamNoBackup(const QString& filePath)
    : m_file(std::make_shared<QSaveFile>(filePath))
{
    // The directory has to exist before open(), which creates the temporary file in it. A failure
    // here shows later, when write() and close() give false.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    m_file->open(QIODevice::WriteOnly);
}

bool FileStreamNoBackup::write(const QByteArray& bytes)
{
    return m_file && m_file->isOpen() && m_file->write(bytes) == bytes.size() && m_file->error() == QFile::NoError;
}

bool FileStreamNoBackup::close()
{
    const auto file = std::exchange(m_file, nullptr);
    return file && commitFile(*file);
}

void FileStreamNoBackup::closeInBackground(QObject* owner, Done done)
{
    // The work holds the file itself, so this object may be gone before the commit runs.
    const auto commit = [file = std::exchange(m_file, nullptr)] { return file && commitFile(*file); };
    runInBackground(owner, commit, std::move(done), diskThread());
}

void FileStreamNoBackup::setMarksFiles(bool marks)
{
    marksFiles = marks;
}

} // namespace tarvex
