#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;
class QSaveFile;

namespace tarvex {

/// Writes one local file. The bytes go beside the file and take its place only when all of them are on the disk, so
/// whatever happens, the file is the old one or the new one, whole. A stream that is not closed changes nothing.
class FileStreamNoBackup {
public:
    using Done = std::function<void(bool written)>;

    /// Creates the file's directory when it is missing.
    explicit FileStreamNoBackup(const QString& filePath);

    /// False once anything has gone wrong.
    bool write(const QByteArray& bytes);

    /// Puts the file in place.
    bool close();

    /// The same without waiting for the disk. Files are put in place in the order of these calls.
    void closeInBackground(QObject* owner, Done done);

    /// Whether finished files are marked as not to be backed up, which iOS demands of downloaded content.
    static void setMarksFiles(bool marks);

private:
    std::shared_ptr<QSaveFile> m_file;
};

} // namespace tarvex
