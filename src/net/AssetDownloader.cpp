/*
 * Downloads a list of files one at a time and writes them to storage, while up to 32 downloaded
 * ones may still be on their way to the disk. m_downloadedAssets picks the next file, and
 * m_savedAssets tells when the whole run is complete. The end of a transfer and the end of a save
 * both call downloadNext(), which decides by itself whether a file can start. A bad target,
 * transfer, write or save ends the run.
 */
#include "net/AssetDownloader.h"

#include "base/Runtime.h"
#include "base/Storage.h"
#include "net/Transfer.h"
#include <QFileInfo>

namespace tarvex {

namespace {

constexpr auto completionDelay = 500ms;

/// Each file that waits for the disk holds a descriptor, so a fast network must not run far ahead of a slow disk.
constexpr qsizetype mostUnsavedFiles = 32;

} // namespace

AssetDownloader::AssetDownloader(QStringList assetList, QString downloadUrl, Layout layout, Runtime& runtime,
                                 QObject* owner)
    : QObject(owner)
    , m_assetList(std::move(assetList))
    , m_downloadUrl(std::move(downloadUrl))
    , m_layout(layout)
    , m_runtime(runtime)
{}

AssetDownloader::~AssetDownloader()
{
    letDeviceSleep();
}

QString AssetDownloader::storagePath(const QString& path, Layout layout)
{
    if (layout == Layout::FullPath)
        return path.startsWith(Settings::olPublicDir) ? Settings::olWebRoot + "/" + path : path;

    QString fileName = path.section(u'/', -1);
    // A path that contains a theme's directory keeps that directory before its file name, and the
    // first match in the list wins. Otherwise "a/b/c.png" is stored as "c.png".
    for (const QLatin1StringView theme : Settings::themeSubdirs) {
        if (const QString directory = Settings::themeDir + "/" + theme; path.contains(directory))
            return directory + u'/' + fileName;
    }
    return fileName;
}

void AssetDownloader::start()
{
    if (m_assetList.isEmpty())
        return;
    m_keepsAwake = true;
    m_runtime.setIdleMode(Settings::IdleMode::KeepAwake);
    downloadNext();
}

void AssetDownloader::close()
{
    letDeviceSleep();
    m_file.reset();
    closeAndRelease(this);
}

void AssetDownloader::downloadNext()
{
    // With 40 files downloaded and 8 saved, 32 wait for the disk and nothing starts. The ninth
    // save calls this again, 31 are waiting, and the file at index 40 begins.
    if (m_file || m_downloadedAssets == m_assetList.size() || m_downloadedAssets - m_savedAssets >= mostUnsavedFiles)
        return;

    const QString& path = m_assetList[m_downloadedAssets];
    const auto target = Storage::resolveFile(storagePath(path, m_layout), Storage::Purpose::Write);
    if (!target || QFileInfo(*target).isDir()) {
        fail();
        return;
    }
    m_file.emplace(*target);
    showProgress(0, 0);

    Transfer* transfer = Transfer::get(Transfer::fileAddress(m_downloadUrl, path), this);
    connect(transfer, &Transfer::progressed, this, &AssetDownloader::showProgress);
    connect(transfer, &Transfer::finished, this, [this, transfer](bool succeeded) { store(transfer, succeeded); });
    connect(transfer, &Transfer::bytesArrived, this, [this, transfer] {
        if (!m_file->write(transfer->takeBytes()))
            fail();
    });
}

void AssetDownloader::store(Transfer* transfer, bool succeeded)
{
    if (!succeeded || !m_file->write(transfer->takeBytes())) {
        fail();
        return;
    }
    m_file->closeInBackground(this, [this](bool written) { countSaved(written); });
    // Emptied before downloadNext(), which takes a set m_file to mean that a transfer is still
    // running.
    m_file.reset();
    ++m_downloadedAssets;
    downloadNext();
}

void AssetDownloader::countSaved(bool written)
{
    if (!written) {
        fail();
    } else if (++m_savedAssets < m_assetList.size()) {
        downloadNext();
    } else {
        emit progressed(100);
        letDeviceSleep();
        Clock::after(completionDelay, this, [this] {
            close();
            emit downloadComplete();
        });
    }
}

void AssetDownloader::showProgress(qint64 received, qint64 expected)
{
    // With 3 of 10 files done and half of the fourth received, the result is 100 * 3.5 / 10, or 35
    // percent. While the size is unknown, the current file counts as nothing.
    const double ofThisFile = expected > 0 ? double(received) / double(expected) : 0;
    emit progressed(100 * (double(m_downloadedAssets) + ofThisFile) / double(m_assetList.size()));
}

void AssetDownloader::fail()
{
    // Closed before the signal goes out, so that a listener finds the run already ended and the
    // device free to sleep.
    close();
    emit failed();
}

void AssetDownloader::letDeviceSleep()
{
    // The exchange restores the idle mode once per start(), so countSaved(), close() and the
    // destructor can all call this.
    if (std::exchange(m_keepsAwake, false))
        m_runtime.setIdleMode(Settings::idleMode());
}

} // namespace tarvex
