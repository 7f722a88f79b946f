/*
 * Maps relative paths to files below one storage directory and lists, writes and measures there.
 * The directory is shared state: setDirectory() must run before any other function of the Storage
 * namespace. Reads and writes by path go through resolveFile(), which relies on confinedPath() to
 * refuse paths that lead outside.
 */
#include "base/Storage.h"

#include "base/FileStreamNoBackup.h"

#include <QDir>
#include <QStorageInfo>

namespace tarvex {

std::optional<QString> confinedPath(const QString& directory, const QString& path)
{
    // Cleaning resolves inner steps first: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused below.
    const QString relative = QDir::cleanPath(path);
    // Whole segments are compared, so a file name such as "a..b" is allowed.
    if (QDir::isAbsolutePath(relative) || relative.split(u'/').contains("..") || path.contains(QChar::Null))
        return std::nullopt;
    return QDir::cleanPath(directory + u'/' + relative);
}

namespace Storage {

namespace {

QString storageDirectory;

} // namespace

void setDirectory(const QString& directory)
{
    // Made absolute so that a later change of the working directory does not move the storage.
    storageDirectory = QDir(directory).absolutePath();
}

QString directory()
{
    Q_ASSERT(!storageDirectory.isEmpty());
    QDir().mkpath(storageDirectory);
    return storageDirectory;
}

std::optional<QString> resolveFile(const QString& path, Purpose purpose)
{
    auto file = confinedPath(directory(), path);
    // A path to be written need not exist yet.
    if (file && purpose == Purpose::Read && !QFileInfo::exists(*file))
        file.reset();
    return file;
}

QUrl resolveLocal(const QString& path)
{
    const auto file = resolveFile(path);
    return file ? QUrl::fromLocalFile(*file) : QUrl();
}

QList<QUrl> getFilteredStorageDirectoryUrlListing(const QString& fragment, const QString& extension)
{
    const QDir base(directory());
    QList<QUrl> files;
    for (const QString& name : base.entryList(QDir::Files, QDir::Name)) {
        if (name.contains(fragment) && (extension.isEmpty() || name.endsWith(u'.' + extension, Qt::CaseInsensitive)))
            files << QUrl::fromLocalFile(base.filePath(name));
    }
    return files;
}

QList<QUrl> categoryFiles(const QString& prefix, int category, const QString& extension)
{
    // The closing underscore keeps category 1 from also matching the files of category 12.
    return getFilteredStorageDirectoryUrlListing(prefix + "_ct" + QString::number(category) + "_", extension);
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    const auto target = resolveFile(path, Purpose::Write);
    if (!target)
        return false;
    FileStreamNoBackup file(*target);
    // Success needs the close as well as the write.
    return file.write(contents) && file.close();
}

bool hasRoomFor(double bytes)
{
    // Qt reports -1 for a volume that it cannot query, which counts as no room.
    return static_cast<double>(QStorageInfo(directory()).bytesAvailable()) >= bytes;
}

} // namespace Storage

} // namespace tarvex
