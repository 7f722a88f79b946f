#pragma once

#include "base/FileStreamNoBackup.h"
#include "base/Lifetime.h"

#include <QStringList>

namespace tarvex {

class Runtime;
class Transfer;

/// Fetches files from a server into the storage directory, one after the other, keeping the device awake meanwhile.
/// It is used once: it ends with downloadComplete() or failed() and then frees itself, as it does when it is closed.
class AssetDownloader : public QObject {
    Q_OBJECT

public:
    enum class Layout {
        /// By file name alone, but theme files in their theme's directory.
        Flat,
        /// Under the path that the server gives, and web files below "www".
        FullPath,
    };

    AssetDownloader(QStringList assetList, QString downloadUrl, Layout layout, Runtime& runtime, QObject* owner);
    ~AssetDownloader() override;

    /// Where a server's path is stored, relative to the storage directory.
    static QString storagePath(const QString& path, Layout layout);

    /// Does nothing when the list is empty.
    void start();
    void close();

signals:
    /// From 0 to 100.
    void progressed(double percent);
    void downloadComplete();
    void failed();

private:
    void downloadNext();
    void store(Transfer* transfer, bool succeeded);
    void countSaved(bool written);
    void showProgress(qint64 received, qint64 expected);
    void fail();
    void letDeviceSleep();

    const QStringList m_assetList;
    const QString m_downloadUrl;
    const Layout m_layout;
    Runtime& m_runtime;
    bool m_keepsAwake = false;
    qsizetype m_downloadedAssets = 0;
    qsizetype m_savedAssets = 0;
    std::optional<FileStreamNoBackup> m_file;
};

} // namespace tarvex
