/*
 * Checks where downloaded files are stored, and that a download either replaces a file completely
 * or leaves the old one as it was. The first test needs no server, as the path follows from the
 * asset's path and the layout alone. The second runs real downloads against the Guest's test
 * server, with one fault after another, and looks at the folder after each.
 */
#include "net/AssetDownloader.h"

#include "support/Guest.h"

namespace tarvex::test {

using Layout = AssetDownloader::Layout;

TEST(AssetDownloader, StoresEachPathByItsLayout)
{
    // Flat drops "android/", keeps the folders of a theme and cuts other images down to their file
    // name. FullPath keeps the whole path, with "public/" placed under "www/".
    EXPECT_EQ(AssetDownloader::storagePath("android/themes/modern/x.png", Layout::Flat), "themes/modern/x.png");
    EXPECT_EQ(AssetDownloader::storagePath("android/img/y.jpg", Layout::Flat), "y.jpg");
    EXPECT_EQ(AssetDownloader::storagePath("public/img/z.png", Layout::FullPath), "www/public/img/z.png");
    EXPECT_EQ(AssetDownloader::storagePath("local/data/a.db", Layout::FullPath), "local/data/a.db");
}

TEST(AssetDownloader, AFailureLeavesTheOldFileWholeAndNothingBesideIt)
{
    Guest tablet;
    tablet.start();
    tablet.writeFile("new/b", "old");
    tablet.server.reply("/new/", "new");
    tablet.server.reply("/new/empty", "");
    // Runs one download to its end. The signals are connected before the start so that an early
    // one is not missed. The time that passes is enough for a stalled request to give up, and
    // "pending" would mean that neither signal came.
    const auto download = [&tablet](const QStringList& paths) {
        QString outcome = "pending";
        auto* downloader =
            new AssetDownloader(paths, Settings::serverUrl, Layout::FullPath, tablet.runtime, &tablet.main());
        QObject::connect(downloader, &AssetDownloader::failed, [&outcome] { outcome = "failed"; });
        QObject::connect(downloader, &AssetDownloader::downloadComplete, [&outcome] { outcome = "complete"; });
        downloader->start();
        passTime(Settings::urlRequestTimeout);
        return outcome;
    };

    for (const auto fault : {TestServer::Fault::Stall, TestServer::Fault::Status500, TestServer::Fault::Truncate}) {
        tablet.server.fail("/new/b", fault, 1);
        EXPECT_EQ(download({"new/b"}), "failed");
        EXPECT_EQ(tablet.readFile("new/b"), "old");
        // Hidden files are listed too, so that a partial file left under another name would show.
        EXPECT_EQ(QDir(tablet.filePath("new")).entryList(QDir::Files | QDir::Hidden), QStringList{"b"});
    }
    EXPECT_EQ(download({"new/../../b"}), "failed");

    // An empty body is a valid file, not a failure.
    EXPECT_EQ(download({"new/empty", "new/b"}), "complete");
    EXPECT_EQ(tablet.readFile("new/b"), "new");
    EXPECT_TRUE(tablet.hasFile("new/empty"));
}

} // namespace tarvex::test
