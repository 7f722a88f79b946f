/*
 * Checks how relative paths are kept inside a directory, how stored files are found and listed,
 * and whether a download has room. The fixture points the global storage directory at a folder
 * inside a temporary one and fills it with empty files, since only their names and places count.
 */
#include "base/Storage.h"

#include "support/Printers.h"

#include <QTemporaryDir>

namespace tarvex {

namespace {

class StoredFiles : public testing::Test {
protected:
    // One level below the temporary root, so that "../outside.jpg" lies outside the storage and is
    // still removed with the root.
    void SetUp() override { Storage::setDirectory(root.filePath("storage")); }

    static void create(const QStringList& paths)
    {
        for (const QString& path : paths) {
            const QFileInfo file(Storage::directory() + u'/' + path);
            QDir().mkpath(file.path());
            ASSERT_TRUE(QFile(file.filePath()).open(QIODevice::WriteOnly));
        }
    }

    static QStringList names(const QList<QUrl>& files)
    {
        QStringList names;
        for (const QUrl& file : files)
            names << file.fileName();
        return names;
    }

    QTemporaryDir root;
};

} // namespace

TEST(ConfinedPath, StaysBelowItsDirectory)
{
    EXPECT_EQ(confinedPath("/store", "a/b.jpg"), "/store/a/b.jpg");
    EXPECT_EQ(confinedPath("/store", "./a//c/../b.jpg"), "/store/a/b.jpg");
    EXPECT_EQ(confinedPath("/store", "..a/b..jpg"), "/store/..a/b..jpg");

    // "../store-2/a" leads to a sibling whose path also begins with "/store", so comparing leading
    // characters would not be enough. The last entry has a null character inside.
    const QStringList escapes{
        "..",         "../a", "a/../../b", "../store-2/a", "/etc/passwd", "//host/a", ":/config/descriptor.json",
        u"a\0.jpg"_qs};
    for (const QString& path : escapes)
        EXPECT_EQ(confinedPath("/store", path), std::nullopt) << qPrintable(path);
}

TEST_F(StoredFiles, OnlyAnExistingFileInsideCanBeRead)
{
    // The percent sign and the hash have a meaning in URLs and must come back unchanged.
    create({"local/50% #1.jpg", "../outside.jpg"});
    EXPECT_EQ(Storage::resolveLocal("local/50% #1.jpg").toLocalFile(), root.filePath("storage/local/50% #1.jpg"));
    EXPECT_EQ(Storage::resolveLocal("new.jpg"), QUrl());
    EXPECT_EQ(Storage::resolveLocal("../outside.jpg"), QUrl());
    EXPECT_EQ(Storage::resolveFile("new.jpg", Storage::Purpose::Write), root.filePath("storage/new.jpg"));
    EXPECT_EQ(Storage::resolveFile("../outside.jpg", Storage::Purpose::Write), std::nullopt);
}

TEST_F(StoredFiles, AreListedByFragmentAndExtensionInOrderOfName)
{
    // "ct12" must not count as category 1 or 2. "bkg_ct1_d.jpg" is a folder here, and neither it
    // nor the file in it is listed.
    create({"bkg_ct1_b.JPG", "bkg_ct1_a.jpg", "bkg_ct1_c.mp4", "bkg_ct12_a.jpg", "bkg_ct1_d.jpg/bkg_ct1_e.jpg"});
    EXPECT_EQ(names(Storage::categoryFiles("bkg", 1, "jpg")), (QStringList{"bkg_ct1_a.jpg", "bkg_ct1_b.JPG"}));
    EXPECT_EQ(names(Storage::categoryFiles("bkg", 2, "jpg")), QStringList());
    EXPECT_EQ(names(Storage::getFilteredStorageDirectoryUrlListing("ct1_")),
              (QStringList{"bkg_ct1_a.jpg", "bkg_ct1_b.JPG", "bkg_ct1_c.mp4"}));
}

TEST_F(StoredFiles, ADownloadLargerThanTheVolumeHasNoRoom)
{
    EXPECT_TRUE(Storage::hasRoomFor(1));
    EXPECT_FALSE(Storage::hasRoomFor(1e18));
}

} // namespace tarvex
