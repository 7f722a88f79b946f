/*
 * Maps server paths to files of an account and keeps a working copy of its data base in the state
 * directory. The constructor settles whether that copy is still good, so the other methods can
 * rely on it. Lookups go through one function that knows the published folders, except for the
 * data base path, which leads to the working copy. The settings and texts are read from disk at
 * each call, so edits to them show without a restart.
 */
#include "server/Account.h"

#include "base/Json.h"
#include "base/Storage.h"
#include "config/SettingsFiles.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLocale>
#include <QSaveFile>

namespace tarvex::demo {

namespace {

QByteArray contentOf(const QString& filePath)
{
    QFile file(filePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool store(const QString& filePath, const QByteArray& content)
{
    // Writes to a temporary file that replaces the old one on commit, so a failed write leaves the
    // old content in place.
    QSaveFile file(filePath);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

/// Where a server path lies in the account's directory, which keeps its files as the application stores them.
std::optional<QString> locate(const QString& directory, const QString& path)
{
    const QString folder = path.section(u'/', 0, 0);
    const QString rest = path.section(u'/', 1);
    // Server paths leave out the web root under which this folder is stored.
    if (folder == Settings::olPublicDir)
        return confinedPath(directory + u'/' + Settings::olWebRoot + u'/' + folder, rest);
    if (folder == Settings::localRoot || folder == "central")
        return confinedPath(directory + u'/' + folder, rest);
    return std::nullopt;
}

} // namespace

Account::Account(const QString& directory, const QString& stateDirectory)
    : m_directory(QDir(directory).absolutePath())
    , m_stateDirectory(QDir(stateDirectory).absolutePath())
{
    QDir().mkpath(m_stateDirectory);

    const QByteArray original = contentOf(m_directory + u'/' + databasePath());
    const QByteArray digest = QCryptographicHash::hash(original, QCryptographicHash::Sha256).toHex();
    const QString digestFile = stateFile("original.sha256");
    // The digest is that of the account's data base and not of the copy, which may have changed
    // since. An unchanged original thus keeps the copy across restarts.
    if (contentOf(digestFile) == digest && QFile::exists(database()))
        return;
    QFile::remove(database());
    // The digest is stored last. If copying fails, the next start finds no copy and tries again.
    if (!original.isEmpty() && store(database(), original))
        store(digestFile, digest);
}

QString Account::setting(const QString& key) const
{
    return toText(readJsonObject(m_directory + "/account.json").value_or(QJsonObject()).value(key));
}

int Account::baseLanguage() const
{
    // A missing setting or one that is no number converts to 0 and becomes 1.
    return std::max(setting("baseLanguage").toInt(), 1);
}

QJsonObject Account::uiStrings() const
{
    return readJsonObject(m_directory + "/uistrings.json").value_or(QJsonObject());
}

QString Account::database() const
{
    return stateFile(Settings::sqliteFile);
}

QString Account::stateFile(const QString& name) const
{
    return m_stateDirectory + u'/' + name;
}

std::optional<QString> Account::publishedFile(const QString& path) const
{
    const auto file = path == databasePath() ? database() : locate(m_directory, path);
    return file && QFileInfo(*file).isFile() ? file : std::nullopt;
}

QStringList Account::publishedBelow(const QString& folder) const
{
    const auto root = locate(m_directory, folder);
    if (!root)
        return {};
    QStringList paths;
    for (QDirIterator files(*root, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths << folder + u'/' + QDir(*root).relativeFilePath(files.next());
    paths.sort();
    return paths;
}

QJsonObject Account::downloadSizeOf(const QStringList& paths) const
{
    qint64 bytes = 0;
    // A path without a file adds 0.
    for (const QString& path : paths)
        bytes += QFileInfo(publishedFile(path).value_or(QString())).size();
    // Counts in steps of 1024, so 1536 bytes read as 1.5 kB.
    return {{"downloadSizeBytes", bytes},
            {"downloadSize", QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat)}};
}

QString Account::databasePath()
{
    return Settings::dataPath + u'/' + Settings::sqliteFile;
}

} // namespace tarvex::demo
