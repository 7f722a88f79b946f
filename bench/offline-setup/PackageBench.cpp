// Downloads a large offline package from the real stand-in server, beside one curl process that does the same.

#include "base/Storage.h"
#include "net/AssetDownloader.h"
#include "net/Transfer.h"
#include "shell/Debug.h"
#include "support/Figures.h"
#include "support/ServerProcess.h"
#include "support/TestRuntime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>

using namespace tarvex;

namespace {

constexpr int pictures = 2000;
constexpr int pictureSize = 48 * 1024;
// The pictures come to 2000 * 49,152 = 98,304,000 bytes, so with this file the package is about
// 298 MB.
constexpr int largeFileSize = 200 * 1000 * 1000;
constexpr int rounds = 3;

QStringList writePackage(const QDir& account)
{
    QStringList paths;
    for (int picture = 0; picture < pictures; ++picture)
        paths.append(QString("local/images/%1.jpg").arg(picture));
    // At index 1000 the large file has as many pictures before it as after it, so the download
    // meets it midway.
    paths.insert(pictures / 2, "local/images/large.bin");

    account.mkpath("local/images");
    for (const QString& path : paths) {
        QFile file(account.filePath(path));
        // Setting the length is enough, as only the amount of data matters. No content is written.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(path.endsWith(".bin") ? largeFileSize : pictureSize))
            qFatal("Cannot write the package");
    }
    return paths;
}

void fetchWithCurl(const test::ServerProcess& server, const QStringList& paths, const QDir& target)
{
    // An HTTP error must count as a failure, and the first one must end the run. Otherwise curl
    // would go on, and its exit code would tell only of the last transfer.
    QStringList arguments{"--silent", "--fail", "--fail-early", "--create-dirs", "--cacert", server.certificate()};
    QStringList files;
    for (const QString& path : paths) {
        files.append(target.filePath(path));
        // curl pairs addresses and outputs by their order, so each file's two arguments are added
        // together.
        arguments << server.address() + u'/' + path << "--output" << files.last();
    }
    // The files are synced within the timed call, so curl's figure includes their way to the disk.
    if (QProcess::execute("curl", arguments) != 0 || QProcess::execute("sync", files) != 0)
        qFatal("curl could not fetch the package");
}

/// Notes in \a pauses how long the progress stood still each time.
void fetchWithDownloader(const test::ServerProcess& server, const QStringList& paths, const QDir& target,
                         bench::Timings& pauses)
{
    Storage::setDirectory(target.path());
    test::TestRuntime runtime;
    QEventLoop loop;
    // The loop owns the downloader and is destroyed before the runtime, which therefore outlives
    // everything that uses it.
    auto* downloader = new AssetDownloader(paths, server.address(), AssetDownloader::Layout::FullPath, runtime, &loop);
    QElapsedTimer sinceProgress;
    double progress = 0;
    // Only a rise ends a pause. Reports of 10, 10 and 12 percent give two pauses: from the start
    // to the first 10, and from there to 12.
    QObject::connect(downloader, &AssetDownloader::progressed, [&](double percent) {
        if (percent > std::exchange(progress, percent))
            pauses.add(sinceProgress.restart());
    });
    // Without this a failed download would leave the loop waiting for a completion that never
    // comes.
    QObject::connect(downloader, &AssetDownloader::failed, [] { qFatal("The download failed"); });
    QObject::connect(downloader, &AssetDownloader::downloadComplete, &loop, &QEventLoop::quit);
    sinceProgress.start();
    downloader->start();
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QNetworkAccessManager network;
    // Set before the first round, as the downloads in this process need a network to go through.
    Transfer::setNetwork(&network);

    // Beside the build, because a temporary directory may lie in memory.
    const QTemporaryDir account(test::executable("package-XXXXXX"));
    const QStringList paths = writePackage(account.path());
    const test::ServerProcess server(account.path());

    bench::Timings curl;
    bench::Timings downloader;
    bench::Timings pauses;
    // Taken after the package is written and before the first download. curl is a process of its
    // own, so its memory is not part of the growth.
    const double memoryBefore = Debug::residentMegabytes();
    for (int round = 0; round < rounds; ++round) {
        // A new directory for each round, removed at its end, so neither side finds files from an
        // earlier one.
        const QTemporaryDir target(test::executable("download-XXXXXX"));
        curl.time([&] { fetchWithCurl(server, paths, target.filePath("curl")); });
        downloader.time([&] { fetchWithDownloader(server, paths, target.filePath("tarvex"), pauses); });
    }

    bench::Figures figures;
    figures.note("package, curl and sync", curl.median(), "ms");
    figures.note("package, with the closing pause of 500 ms", downloader.median(), "ms");
    figures.atMost("package against curl", downloader.median() / curl.median(), 2, "x");
    figures.atMost("growth of peak memory", Debug::peakResidentMegabytes() - memoryBefore, 50, "MB");
    // The pauses of all the rounds are pooled, and the 100th percentile is the longest of them.
    // One of 500 ms in a median download of 4000 ms gives 12.5%.
    figures.atMost("longest standstill of the progress, of the whole time",
                   100 * pauses.percentile(100) / downloader.median(), 25, "%");
    return figures.exitCode();
}
