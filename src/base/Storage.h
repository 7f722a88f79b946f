#pragma once

#include <QStringList>
#include <QUrl>

#include <optional>

namespace tarvex {

/// \a path below \a directory, or nothing when it is absolute or climbs out. Every path that comes from a server or
/// a client passes through here before it reaches the file system.
std::optional<QString> confinedPath(const QString& directory, const QString& path);

/// The one directory under which every local file lives. Paths are relative to it.
namespace Storage {

void setDirectory(const QString& directory);
/// The storage directory, which exists after the call.
QString directory();

enum class Purpose { Read, Write };

/// The file's path in the file system. Nothing when \a path leaves the storage directory or, for reading, when there
/// is no such file.
std::optional<QString> resolveFile(const QString& path, Purpose purpose = Purpose::Read);

/// The address of a stored file, as the picture loader and the players take it. Empty when there is no such file.
QUrl resolveLocal(const QString& path);

/// The files directly in the storage directory whose name holds \a fragment and has \a extension in any case, by name.
QList<QUrl> getFilteredStorageDirectoryUrlListing(const QString& fragment, const QString& extension = {});

/// The pictures, videos or sounds of one category: "<prefix>_ct<category>_*.<extension>".
QList<QUrl> categoryFiles(const QString& prefix, int category, const QString& extension);

/// Replaces a small file, whole or not at all.
bool writeFile(const QString& path, const QByteArray& contents);

/// Whether that much fits on the storage volume.
bool hasRoomFor(double bytes);

} // namespace Storage

} // namespace tarvex
