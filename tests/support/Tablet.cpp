/*
 * Sets up a tablet in a temporary folder and runs the application on it. The constructor prepares
 * the server's theme, the assets, an offline copy if wanted and the settings file; nothing runs
 * until switchOn(). The files stay when the tablet is switched off, so switching it on again is a
 * restart with what the last run left behind.
 */
#include "support/Tablet.h"

#include "app/Application.h"
#include "base/Json.h"
#include "base/Storage.h"
#include "config/UIStrings.h"
#include "support/TestApplication.h"

#include <QDirIterator>

namespace tarvex::test {

Tablet::Tablet(const Setup& setup)
    : descriptor(Descriptor::builtIn())
{
    runtime.language = setup.systemLanguage;
    descriptor.identifier = "com.tarvex." + setup.variant;
    descriptor.brand = setup.brand;
    descriptor.centralServer = server.host();
    // Comes before installOfflineCopy(), so that the copied database has the theme as well.
    server.sql("UPDATE configuracion SET valor = ? WHERE clave = 'ThemeNum'", {setup.theme});

    QJsonObject settings{{"appserver", server.host()},
                         {"businessname", readJsonObject(sampleAccount() + "/account.json")->value("businessName")},
                         {"themenum", setup.theme}};
    if (setup.assets != Setup::Assets::None) {
        const auto names =
            setup.assets == Setup::Assets::All ? QStringList{"*"} : QStringList{"*.jpg", "*.png", "*.xml"};
        copyFolder("central/common", ".", names);
        // Every variant but ios shares the android files. They are copied second and replace
        // common files of the same name.
        copyFolder(setup.variant == "ios" ? "central/ios" : "central/android", ".", names);
        writeFile(Settings::localDefaultFile, compactJson({{"downversion", descriptor.version}}));
    }
    if (setup.offline) {
        installOfflineCopy();
        settings["offlinemode"] = settings["offlinedata"] = true;
        settings["offlinebaselanguage"] = 1;
        settings["offlinelastupdate"] = Clock::now().toMSecsSinceEpoch();
    }
    // Written last, since an offline setup adds keys to the settings above.
    writeFile(Settings::localSettingsFile, compactJson(settings));
}

Tablet::~Tablet()
{
    // Runs before the members are destroyed, so the application ends while its server and folder
    // still exist.
    switchOff();
}

void Tablet::switchOn()
{
    // The old application has to be gone before the storage folder and the strings, which are set
    // by static calls, change for the new one.
    switchOff();
    Storage::setDirectory(m_storage.path());
    UIStrings::setCurrentLocStrings({});
    m_main = createApplication(descriptor, runtime);
    m_main->start();
}

void Tablet::switchOff()
{
    m_main.reset();
    finishPendingWork();
}

bool Tablet::hasFile(const QString& path) const
{
    return QFileInfo::exists(filePath(path));
}

QByteArray Tablet::readFile(const QString& path) const
{
    QFile file(filePath(path));
    // A file that cannot be opened reads as empty; hasFile() tells the two apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Tablet::writeFile(const QString& path, const QByteArray& contents) const
{
    QDir().mkpath(QFileInfo(filePath(path)).path());
    QFile file(filePath(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("Cannot write %s", qPrintable(file.fileName()));
}

void Tablet::removeFile(const QString& path) const
{
    if (!QFile::remove(filePath(path)))
        qFatal("Cannot remove %s", qPrintable(filePath(path)));
}

void Tablet::copyFolder(const QString& from, const QString& to, const QStringList& names) const
{
    const QDir source(sampleAccount() + u'/' + from);
    for (QDirIterator file(source.path(), names, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        // Keeps the folders below the source: icons/a.png in it becomes icons/a.png under the
        // target.
        const QString copy = filePath(to + u'/' + source.relativeFilePath(file.next()));
        QDir().mkpath(QFileInfo(copy).path());
        // QFile::copy() does not overwrite, so an earlier copy has to go first.
        QFile::remove(copy);
        QFile::copy(file.filePath(), copy);
    }
}

void Tablet::installOfflineCopy() const
{
    copyFolder(Settings::imgPath, Settings::imgPath);
    copyFolder(Settings::olWebRoot, Settings::olWebRoot);
    // QFile::copy() creates no folders either, so this one must exist before the database goes in.
    QDir().mkpath(filePath(Settings::dataPath));
    QFile::copy(server.database(), filePath(Settings::dataPath + u'/' + Settings::sqliteFile));
    QFile::copy(sampleAccount() + "/uistrings.json", filePath(Settings::localLocStringsFile));
}

} // namespace tarvex::test
