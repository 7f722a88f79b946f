/*
 * Answers version and asset requests from the account's settings and its published files.
 */
#include "server/CentralAnswers.h"

#include <QJsonArray>
#include <QMap>

namespace tarvex::demo {

namespace {

/// The files of several folders of central/. A later folder's file replaces an earlier one of the same name.
QStringList overlaidAssets(const Account& account, const QStringList& folders)
{
    QMap<QString, QString> pathByName;
    for (const QString& folder : folders) {
        // An empty name would otherwise take in everything below central/.
        if (folder.isEmpty())
            continue;
        // The key is what follows the root, so "central/common/a.png" and "central/x/a.png" share
        // "/a.png" and the later one stays.
        const QString root = "central/" + folder;
        for (const QString& path : account.publishedBelow(root))
            pathByName[path.mid(root.size())] = path;
    }
    return pathByName.values();
}

} // namespace

QJsonObject versionAnswer(const Account& account)
{
    return {{"latver", account.setting("latestVersion")}, {"reqver", account.setting("requiredVersion")}};
}

QJsonObject assetsAnswer(const Account& account, const FormFields& fields)
{
    // An empty assetsVersion is not greater than any text, so without the first test a request
    // lacking "fromver" would get no files.
    const bool upToDate = fields.contains("fromver") && fields.value("fromver") >= account.setting("assetsVersion");
    const QStringList paths =
        upToDate ? QStringList() : overlaidAssets(account, {"common", fields.value("osdir"), fields.value("altdir")});

    QJsonObject answer = account.downloadSizeOf(paths);
    answer["assetslist"] = QJsonArray::fromStringList(paths);
    return answer;
}

} // namespace tarvex::demo
