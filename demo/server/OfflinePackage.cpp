#include "server/OfflinePackage.h"

#include "base/Json.h"
#include "config/SettingsFiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>

namespace tarvex::demo {

namespace {

/// Brings the history of the package's files up to date and gives it: by path, the file's "stamp" (empty once it has
/// gone) and the second "since" which it has been so. A directory cannot tell what was removed from it, and a file
/// that was copied in may carry an old date, so a change counts from the moment at which it is first seen.
std::optional<QJsonObject> updatedHistory(const Account& account)
{
    const QString historyFile = account.stateFile("package.json");
    const auto known = readJsonObject(historyFile);
    const QJsonObject before = known.value_or(QJsonObject());
    const qint64 now = QDateTime::currentSecsSinceEpoch();

    QJsonObject history;
    const auto record = [&](const QString& path, const QString& stamp, qint64 since) {
        const bool unchanged = before.contains(path) && before[path]["stamp"] == stamp;
        history[path] = unchanged ? before[path] : QJsonObject{{"stamp", stamp}, {"since", since}};
    };
    for (const QString& path : before.keys())
        record(path, "", now);
    for (const QString& path :
         account.publishedBelow(Settings::imgPath) + account.publishedBelow(Settings::olPublicDir)) {
        const QFileInfo file(account.publishedFile(path).value_or(QString()));
        const QDateTime modified = file.lastModified();
        record(path, QString("%1@%2").arg(file.size()).arg(modified.toMSecsSinceEpoch()),
               known ? now : modified.toSecsSinceEpoch());
    }

    QSaveFile file(historyFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(compactJson(history)) < 0 || !file.commit())
        return std::nullopt;
    return history;
}

/// Deletions name files in the application's storage, where the web files lie under a folder of their own.
QString storagePathOf(const QString& path)
{
    return path.startsWith(Settings::olPublicDir) ? Settings::olWebRoot + u'/' + path : path;
}

QJsonObject refusal(const QString& code)
{
    return {{"success", false}, {"errorcode", code}};
}

} // namespace

QJsonObject packageAnswer(const Account& account, const FormFields& fields)
{
    if (fields.value("action") != "gensqlite")
        return refusal("action");
    if (!account.publishedFile(Account::databasePath()))
        return refusal("database");
    const auto history = updatedHistory(account);
    if (!history)
        return refusal("state");

    const bool isUpdate = fields.contains("fromts");
    const qint64 from = fields.value("fromts").toLongLong();
    QStringList downloads;
    QJsonArray deletions;
    for (const QString& path : history->keys()) {
        const QJsonValue entry = (*history)[path];
        if (isUpdate && entry["since"].toInteger() < from)
            continue;
        if (entry["stamp"] != "")
            downloads << path;
        else
            deletions << storagePathOf(path);
    }
    // Always, since every order changes it; and last, so that a copy never names pictures that have not arrived.
    downloads << Account::databasePath();

    QJsonObject answer = account.downloadSizeOf(downloads);
    answer["success"] = true;
    answer["downloadList"] = QJsonArray::fromStringList(downloads);
    answer["baseLanguage"] = account.baseLanguage();
    if (isUpdate)
        answer["deleteList"] = deletions;
    else
        answer["uistrings"] = account.uiStrings();
    return answer;
}

} // namespace tarvex::demo
