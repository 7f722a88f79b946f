#pragma once

#include <QString>

/// The files of the offline copy: the data base and the pictures below "local", the web files below "www". Whether
/// they make up a copy is for the settings file's "offlinedata" to say; the content texts lie apart and outlive it.
namespace tarvex::OfflineFiles {

/// Where the data base lies, or would lie.
QString dataBase();

/// A copy is one only with its data base: without it, the rest is what is left of one.
bool hasDataBase();

/// Removes whatever there is of a copy. False when some of it stays. Safe on any thread.
bool remove();

} // namespace tarvex::OfflineFiles
