/*
 * Builds the requests for an offline package and works on the package that comes back: why it
 * failed, whether it fits, which files it retires and which interface texts it brings.
 */
#include "screens/offlineconf/OfflineCopy.h"

#include "base/Json.h"
#include "base/Storage.h"
#include "config/SettingsFiles.h"
#include "net/AssetDownloader.h"

#include <QSet>

namespace tarvex::OfflineCopy {

FormFields fullRequest()
{
    return {{"action", "gensqlite"}};
}

FormFields updateRequest(double lastUpdate)
{
    // The server is given whole seconds: 1700000000999 becomes "1700000000". Format 'f' keeps so
    // large a number out of exponent notation.
    return fullRequest().set("fromts", QString::number(std::trunc(lastUpdate / 1000), 'f', 0));
}

QString errorCode(const QJsonObject& package)
{
    const QString code = toText(package["errorcode"]);
    const QString exitCode = toText(package["exitcode"]);
    // "e5" with exit code "2" gives "e5-2"; with "0" or none it stays "e5".
    return exitCode.isEmpty() || exitCode == "0" ? code : code + u'-' + exitCode;
}

bool hasRoomFor(const QJsonObject& package)
{
    constexpr int spareBytes = 102400;
    return Storage::hasRoomFor(toNumber(package["downloadSizeBytes"]) + spareBytes);
}

QStringList obsoleteFiles(const QJsonObject& package)
{
    const QString storage = Storage::directory();
    QSet<QString> delivered;
    // FullPath has to match the layout that the download uses, or a file just delivered would not
    // be recognised and could be deleted.
    for (const QString& path : texts(package["downloadList"])) {
        if (const auto file =
                confinedPath(storage, AssetDownloader::storagePath(path, AssetDownloader::Layout::FullPath)))
            delivered.insert(*file);
    }

    QStringList obsolete;
    for (const QString& path : texts(package["deleteList"])) {
        if (const auto file = confinedPath(storage, path); file && !delivered.contains(*file))
            obsolete.append(*file);
    }
    return obsolete;
}

bool writeContentTexts(const QJsonObject& package)
{
    return Storage::writeFile(Settings::localLocStringsFile, compactJson(package["uistrings"].toObject()));
}

} // namespace tarvex::OfflineCopy
