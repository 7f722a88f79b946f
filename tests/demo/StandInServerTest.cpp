/*
 * Checks the server's replies: lists and texts, the painted sheet, published files, platform
 * assets, staff actions on the stock, and the offline package. DataServer, CentralServer and
 * OfflinePackage are other names for one fixture, so each test begins with a fresh account and a
 * new server. Many tests change files or stock first and then compare the replies, some with a
 * restart in between.
 */
#include "demo/ServedAccount.h"
#include "server/WorkingCopy.h"
#include "spritegen/MenuTypeSheetLayout.h"

#include <QCryptographicHash>
#include <QImage>

using testing::ElementsAre;
using testing::IsEmpty;

namespace tarvex::demo {
namespace {

using DataServer = ServedAccount;
using CentralServer = ServedAccount;
using OfflinePackage = ServedAccount;

QStringList texts(const QJsonValue& array)
{
    return array.toVariant().toStringList();
}

TEST_F(DataServer, SendsTheContentTextsOfTheLanguageWithTheTypes)
{
    // A language may be given by number or by code.
    EXPECT_EQ(query("query=type&lang=2")["uistrings"]["PUB_Initial_Category_Drink"], "Beber");
    EXPECT_EQ(query("query=type&lang=zh")["type"][0]["items"][0]["text"], "欧洲");
}

TEST_F(DataServer, NamesASingleItemOnlyWhenItIsTheWholeList)
{
    // An id of 0 stands for a reply that names no single item. The last three also list one entry,
    // but only because an initial, a price or a starting row narrows the list: of 25 wines, row
    // 24, counted from 0, is the last.
    const std::pair<QByteArray, int> cases[] = {
        {"ct=1&country=392&type=5", 136},          {"ct=99&type=6", 30},
        {"ct=1&country=724&type=6&initial=Z", 0},  {"ct=1&country=724&type=6&price_from=200", 0},
        {"ct=1&country=724&type=6&fromrow=24", 0},
    };
    for (const auto& [form, id] : cases) {
        const QJsonObject list = query("query=list&lang=1&pagsupport=1&" + form);
        EXPECT_EQ(list["count"], 1) << form.constData();
        EXPECT_EQ(list["singleitemid"].toInt(), id) << form.constData();
    }
    EXPECT_FALSE(query("query=list&lang=1&ct=99&type=1").contains("singleitemid"));
}

TEST_F(DataServer, NeedsNothingButTheDataBase)
{
    QFile::remove(path("account.json"));
    QFile::remove(path("uistrings.json"));
    restart();
    EXPECT_EQ(query("query=type&lang=1")["type"][0]["text"], "Wines");
}

TEST_F(DataServer, ReportsABadRequestOrDataBaseAsAnError)
{
    EXPECT_EQ(request("jsongen.php", "query=list&lang=1").status, 500);
    // Overwrites the data base, and restart() puts a new server on the spoiled file.
    write("local/data/tarvex.db", "not a data base");
    restart();
    EXPECT_EQ(request("jsongen.php", "query=lang").status, 500);
    EXPECT_EQ(request("menutype_spritesheet.php", "lang=1").status, 500);
}

TEST_F(DataServer, PaintsTheMenuTypeSheet)
{
    QImage thumbnail(564, 400, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    // Makes the folder, which QImage::save() does not do; the picture then replaces the content.
    write("local/images/ct99/tn/30.jpg");
    ASSERT_TRUE(thumbnail.save(path("local/images/ct99/tn/30.jpg")));

    const QImage sheet = QImage::fromData(request("menutype_spritesheet.php", "lang=1").body);
    ASSERT_EQ(sheet.size(), QSize(1024, 1024));
    // Position 5 in three columns is column 2 of row 1, and x = 420 falls into column 1 beside it.
    // That type has no thumbnail, and the scratch account has no generic picture either, so its
    // tile stays black.
    EXPECT_EQ(sheet.pixelColor(700, 300), Qt::white) << "the sixth tile";
    EXPECT_EQ(sheet.pixelColor(420, 300), Qt::black);
}

TEST_F(DataServer, PicturesEachMenuTypeByTheSameDishAllThroughARun)
{
    // Each dish has a thumbnail of its own hue, so that a tile shows which dish pictures its type.
    constexpr int dishes = 30;
    // Dividing by 31 puts the hues 11 or 12 degrees apart, from 11 for dish 1 to 348 for dish 30,
    // and keeps the last off 360, which is red like 0. The tolerance of 3 below is too small to
    // take one dish for the next.
    const auto hueOf = [](int dish) { return 360 * dish / (dishes + 1); };
    for (int dish = 1; dish <= dishes; ++dish) {
        QImage thumbnail(564, 400, QImage::Format_RGB32);
        thumbnail.fill(QColor::fromHsv(hueOf(dish), 255, 255));
        const QString file = QString("local/images/ct99/tn/%1.jpg").arg(dish);
        write(file);
        ASSERT_TRUE(thumbnail.save(path(file)));
    }

    const QJsonValue types = query("query=menutype&lang=1")["type_items"];
    const QByteArray sheet = request("menutype_spritesheet.php", "lang=1").body;
    // The list and the sheet are asked for separately, so the choice of dish has to come out the
    // same each time.
    for (int again = 0; again < 3; ++again) {
        EXPECT_EQ(request("menutype_spritesheet.php", "lang=1").body, sheet);
        EXPECT_EQ(query("query=menutype&lang=1")["type_items"], types);
    }

    const QImage picture = QImage::fromData(sheet);
    const auto layout = MenuTypeSheetLayout::forTypeCount(types.toArray().size());
    ASSERT_TRUE(layout);
    for (int position = 0; const QJsonObject& type : records(types)) {
        // The file name without its extension is the dish's number, as written above: "30.jpg"
        // gives 30.
        const int dish = QFileInfo(type["image"].toString()).baseName().toInt();
        const QColor tile = picture.pixelColor(layout->tile(position++).center());
        EXPECT_NEAR(tile.hue(), hueOf(dish), 3) << "the tile of " << type["text"].toString().toStdString();
    }
}

TEST_F(DataServer, ServesOnlyThePublishedFolders)
{
    write("local/images/a.png");
    write("www/public/img/b.png");
    EXPECT_EQ(request("local/images/a.png").filePath, path("local/images/a.png"));
    EXPECT_EQ(request("public/img/b.png").filePath, path("www/public/img/b.png"));

    // Tries a file beside the published folders, ways out of them by "..", a folder instead of a
    // file, and absolute paths.
    for (const QString& forbidden :
         QStringList{"account.json", "local/../account.json", "public/../../account.json", "local/images",
                     "central/../../state/original.sha256", path("account.json"), "local/" + path("account.json")})
        EXPECT_EQ(request(forbidden).status, 404) << qPrintable(forbidden);
}

TEST_F(CentralServer, ListsThePlatformsAssetsOverTheCommonOnes)
{
    // Five bytes each, so the two files listed below add up to 10. The platform's b.jpg takes the
    // place of the common one, and the one for ios stays out.
    for (const char* file : {"common/a.jpg", "common/b.jpg", "android/b.jpg", "ios/b.jpg"})
        write(QString("central/") + file, "12345");

    const QJsonObject assets = answer("assets.php", "query=def&osdir=android");
    EXPECT_THAT(texts(assets["assetslist"]), ElementsAre("central/common/a.jpg", "central/android/b.jpg"));
    EXPECT_EQ(assets["downloadSizeBytes"], 10);
    EXPECT_THAT(texts(answer("assets.php", "query=def&osdir=android&fromver=1.0.0")["assetslist"]), IsEmpty());
    // A platform of ".." leaves just the common files.
    EXPECT_THAT(texts(answer("assets.php", "query=def&osdir=..")["assetslist"]),
                ElementsAre("central/common/a.jpg", "central/common/b.jpg"));
}

class StaffActions : public ServedAccount {
protected:
    static QByteArray digest(const QByteArray& pin)
    {
        return QCryptographicHash::hash(pin, QCryptographicHash::Sha1).toHex();
    }

    QString order(const QByteArray& form, const QByteArray& pin = "2468")
    {
        return request("ajaxdata.php", form + "&pinhash=" + digest(pin)).body;
    }
};

TEST_F(StaffActions, MoveBottlesBetweenCellarAndTable)
{
    EXPECT_EQ(request("ajaxdata.php", "action=getpublicpw").body, digest("2468"));

    // From 12 in stock and 2 opened.
    const std::pair<QByteArray, QString> evening[] = {
        {"remunits&qty=9", "3"},         {"remunits&qty=4", "NOSTK:3"}, {"uncork&qty=2", "2;3"},
        {"countglassware&qty=5", "2;3"}, {"remopen&qty=1", "2;2"},      {"remopenuncork&qty=3", "1;2"},
        {"remopen&qty=1", "1;1"},        {"remopen&qty=1", "1;0"},      {"remopenuncork&qty=1", "NOSTK:1;0"},
        {"uncork&qty=1", "0;1"},         {"uncork&qty=1", "NOSTK:0;1"},
    };
    // Replies give stock;opened, those to remunits the stock alone, and each row starts from what
    // the last one left. uncork moves one bottle whatever qty says, from 3;2 to 2;3. remopenuncork
    // takes an opened one away and opens the next, from 2;2 to 1;2. NOSTK comes with the unchanged
    // numbers when too few are left.
    for (const auto& [action, reply] : evening)
        EXPECT_EQ(order("ct=1&id=1&action=" + action), reply) << action.constData();
    EXPECT_EQ(order("ct=5&id=1&action=countunits&qty=2"), "0");

    EXPECT_EQ(item(1, 1)["stock"], 0);
    EXPECT_EQ(item(1, 1)["stock_opened"], 1);
    EXPECT_EQ(item(2, 1)["stock"], 4) << "the liquor of the same id";
}

TEST_F(StaffActions, ChangeNothingWhenTheRequestIsWrong)
{
    EXPECT_EQ(order("action=remunits&ct=1&id=1&qty=1", "1111"), "");
    // A negative quantity, an item or category that cannot be found and an unknown action get the
    // same empty reply as a wrong PIN.
    for (const char* form : {"action=remunits&ct=1&id=1&qty=-1", "action=remunits&ct=1&id=999&qty=1",
                             "action=remunits&ct=7&id=1&qty=1", "action=restock&ct=1&id=1&qty=1"})
        EXPECT_EQ(order(form), "") << form;
    EXPECT_EQ(item(1, 1)["stock"], 12);
}

TEST_F(StaffActions, OutliveARestartAndReachTheOfflineCopyButNotTheAccount)
{
    ASSERT_EQ(order("action=remunits&ct=1&id=1&qty=2"), "10");
    restart();
    EXPECT_EQ(item(1, 1)["stock"], 10);

    // The download is another file than the account's: it shows the 10 bottles left, the account's
    // own still 12.
    const QString download = request("local/data/tarvex.db").filePath;
    const auto stockIn = [](const QString& file) {
        return WorkingCopy(file).run("SELECT unidades FROM almacen WHERE ID_categoria = 1 AND ID_articulo = 1").toInt();
    };
    EXPECT_EQ(stockIn(download), 10);
    EXPECT_EQ(stockIn(path("local/data/tarvex.db")), 12);
}

TEST_F(OfflinePackage, AnUpdateListsWhatHasChangedAndGone)
{
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    // Gives the file yesterday's date. It is opened to append, since WriteOnly alone would empty
    // it, and setFileTime() needs it open.
    const auto writeOld = [&](const QString& name) {
        write(name);
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::Append) && file.setFileTime(yesterday, QFile::FileModificationTime));
    };
    for (const char* name : {"local/images/changed.png", "local/images/kept.png", "www/public/gone.png"})
        writeOld(name);

    const QJsonObject whole = answer("api.php", "action=gensqlite");
    EXPECT_THAT(texts(whole["downloadList"]), ElementsAre("local/images/changed.png", "local/images/kept.png",
                                                          "public/gone.png", "local/data/tarvex.db"));
    EXPECT_THAT(whole["uistrings"].toObject().keys(), ElementsAre("en", "es", "zh"));

    write("local/images/changed.png", "another picture");
    writeOld("local/images/copied.png");
    QFile::remove(path("www/public/gone.png"));
    // The limit lies a minute after the old files and well before the new ones. copied.png is old
    // as well but was not in the first package, so its date does not keep it out. kept.png was
    // there and has not changed, so it is not sent again.
    const QJsonObject update =
        answer("api.php", "action=gensqlite&fromts=" + QByteArray::number(yesterday.toSecsSinceEpoch() + 60));
    EXPECT_THAT(texts(update["downloadList"]),
                ElementsAre("local/images/changed.png", "local/images/copied.png", "local/data/tarvex.db"));
    // Deletions name the path within the account, with "www/", unlike the download list.
    EXPECT_THAT(texts(update["deleteList"]), ElementsAre("www/public/gone.png"));
}

} // namespace
} // namespace tarvex::demo
