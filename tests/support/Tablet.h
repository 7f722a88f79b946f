#pragma once

#include "shell/Main.h"
#include "support/TestRuntime.h"
#include "support/TestServer.h"

namespace tarvex::test {

/// How a tablet is set up before it is switched on.
struct Setup {
    enum class Assets {
        /// As before the first start.
        None,
        /// Downloaded, but for the videos and sounds, which are slow.
        Pictures,
        All,
    };

    /// The last word of the identifier: "desktop", "android", "amazon", "blackberry" or "ios".
    QString variant = "android";
    int theme = Settings::modernTheme;
    Branding brand = Branding::TARVEX;
    QString systemLanguage = "en";
    Assets assets = Assets::Pictures;
    /// With the offline copy in place and offline mode on.
    bool offline = false;
};

/// A device with its storage directory and its server, on which the application can be started.
class Tablet {
public:
    explicit Tablet(const Setup& setup = {});
    ~Tablet();
    Q_DISABLE_COPY_MOVE(Tablet)

    /// Starts the application, or ends it and starts it again. No time passes.
    void switchOn();
    void switchOff();
    Main& main() const { return *m_main; }

    // Files, by their path in the storage directory

    QString filePath(const QString& path) const { return m_storage.filePath(path); }
    bool hasFile(const QString& path) const;
    QByteArray readFile(const QString& path) const;
    void writeFile(const QString& path, const QByteArray& contents) const;
    void removeFile(const QString& path) const;

    TestServer server;
    TestRuntime runtime;
    Descriptor descriptor;

private:
    void copyFolder(const QString& from, const QString& to, const QStringList& names = {"*"}) const;
    void installOfflineCopy() const;

    QTemporaryDir m_storage;
    std::unique_ptr<Main> m_main;
};

} // namespace tarvex::test
