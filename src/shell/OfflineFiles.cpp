/*
 * Resolves the path of the offline data base and deletes both roots of the copy.
 */
#include "shell/OfflineFiles.h"

#include "base/Storage.h"
#include "config/SettingsFiles.h"

#include <QDir>

namespace tarvex::OfflineFiles {

QString dataBase()
{
    return *Storage::resolveFile(Settings::dataPath + u'/' + Settings::sqliteFile, Storage::Purpose::Write);
}

bool hasDataBase()
{
    return QFileInfo::exists(dataBase());
}

bool remove()
{
    const QDir storage(Storage::directory());
    bool removed = true;
    // The removal stands before the &&, so a failure at the first root does not skip the second.
    for (const QLatin1StringView root : {Settings::localRoot, Settings::olWebRoot})
        removed = QDir(storage.filePath(root)).removeRecursively() && removed;
    return removed;
}

} // namespace tarvex::OfflineFiles
