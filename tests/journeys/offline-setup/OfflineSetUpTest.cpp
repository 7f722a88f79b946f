/*
 * Takes the offline copy through its life: first download, update, switching off and on, deletion,
 * and the clean-up at the next start. What must agree throughout is the files under "local" and
 * "www", the saved tq_settings.json and Settings::offlineMode, so tests compare all three after
 * each failure. listFiles() sets what the package brings and deletes, server faults break a
 * download, and blockFile() makes a write fail. Such arrangements must be made before the press
 * that needs them, and some only after the set-up screen is open, because a start cleans up by
 * itself.
 */
#include "base/Json.h"
#include "support/Guest.h"

namespace tarvex::test {

using testing::ElementsAre;
using Fault = TestServer::Fault;

namespace {

const QString database = "local/data/tarvex.db";
const QString picture = "local/images/ct99/1.jpg";
const QString otherPicture = "local/images/ct99/2.jpg";

Guest& openOfflineSetUp(Guest& guest)
{
    return guest.start().openOptions().press("Offline mode");
}

QJsonObject savedSettings(const Guest& guest)
{
    // Reads the file and not the settings in memory, so it shows what the next start will find. A
    // missing or unreadable file ends the test here.
    return parseJsonObject(guest.readFile("tq_settings.json")).value();
}

/// The settings as a deletion leaves them.
QJsonObject withoutCopy(QJsonObject settings)
{
    // Works on its own copy, so the caller can still compare with the settings as they were. The
    // time becomes null instead of being removed, since whole objects are compared and the key has
    // to be there.
    settings["offlinemode"] = settings["offlinedata"] = false;
    settings["offlinelastupdate"] = QJsonValue::Null;
    return settings;
}

void listFiles(Guest& guest, const QJsonArray& downloads, const QJsonArray& deletions = {})
{
    // The rest of the server's answer, such as the size, stays as it is. The rule has no count and
    // serves every later request until clearRules().
    guest.server.patch("api.php", [=](QJsonObject& package) {
        package["downloadList"] = downloads;
        package["deleteList"] = deletions;
    });
}

/// A directory in a file's place keeps the file from being written, whoever runs the test.
void blockFile(const Guest& guest, const QString& path)
{
    // The file has to go first, as no directory of that name could be created beside it. The block
    // lasts until the test removes the directory.
    QFile::remove(guest.filePath(path));
    guest.writeFile(path + "/in-the-way", {});
}

} // namespace

TEST(OfflineSetUp, EveryFailureOfTheFirstDownloadHasItsBoxAndLeadsBackToTheSwitch)
{
    Guest guest;
    openOfflineSetUp(guest);
    const QByteArray settings = guest.readFile("tq_settings.json");
    // The inner function keeps its own copy of the body, because the parameter is gone by the time
    // a case is arranged. The guest is only referred to and outlives the cases.
    const auto answer = [&](const QByteArray& body) { return [&, body] { guest.server.reply("api.php", body); }; };
    // The two codes are joined in the message: 5 and 2 give "5-2", while "db" with 0 gives "db"
    // alone. The size of 1e18 bytes is refused for lack of room before any file is fetched, and a
    // success without files has a code of its own.
    const struct {
        Callback arrange;
        QString message;
    } cases[] = {
        {answer(R"({"success": false, "errorcode": 5, "exitcode": 2})"), "(code: 5-2)"},
        {answer(R"({"errorcode": "db", "exitcode": 0})"), "(code: db)"},
        {answer(R"({"success": true, "downloadSizeBytes": 1e18, "downloadSize": "1 EB"})"), "before continuing (1 EB)"},
        {answer(R"({"success": true, "downloadList": []})"), "(code: w4t)"},
        {answer("<html>"), "active Internet connection"},
        {[&] { listFiles(guest, {"local/images/missing.jpg"}); }, "Download error"},
        {[&] { listFiles(guest, {"../" + picture}); }, "Download error"},
        {[&] {
             guest.server.fail("tarvex.db", Fault::Truncate);
             listFiles(guest, {database});
         },
         "Download error"},
        {[&] {
             // The picture arrives here, but the texts cannot be stored. Nothing takes this block
             // away again, so the case has to stay the last one.
             blockFile(guest, "tq_locstrings.json");
             listFiles(guest, {picture});
         },
         "Download error"},
    };
    for (const auto& [arrange, message] : cases) {
        SCOPED_TRACE(message.toStdString());
        guest.server.clearRules();
        arrange();
        // Some cases fail at the server's first answer and never ask about the size, so "Continue"
        // is pressed only where it is offered.
        if (guest.pressPart("btnSwitch").sees("a download of"))
            guest.press("Continue");
        EXPECT_TRUE(guest.sees(message));
        EXPECT_TRUE(guest.press("OK").sees("Offline mode: Disabled"));
        EXPECT_TRUE(guest.sees("Go back"));
    }
    // Compared byte for byte: a failed first download must not even rewrite the settings.
    EXPECT_EQ(guest.readFile("tq_settings.json"), settings);
    EXPECT_FALSE(guest.hasFile(database));
    EXPECT_FALSE(Settings::offlineMode);
    EXPECT_TRUE(guest.back().sees("Ver. 1.0.0"));
}

TEST(OfflineSetUp, TitlesADownloadErrorInTheInterfaceLanguage)
{
    Guest guest;
    guest.start().openOptions().press("Español").press("Modo sin conexión");
    listFiles(guest, {"local/images/missing.jpg"});
    guest.pressPart("btnSwitch").press("Continuar");
    EXPECT_TRUE(guest.sees("No se pudo finalizar la descarga"));
    EXPECT_TRUE(guest.press("Aceptar").sees("Modo sin conexión: Desactivado"));
}

TEST(OfflineSetUp, WorksWithoutASettingsFileAndCreatesOne)
{
    Guest guest;
    guest.removeFile("tq_settings.json");
    // With the settings file gone, the address has to come from the brand, which must therefore
    // point to the test server.
    guest.descriptor.brands[0].dataServer = guest.server.host();
    // The two paths end in different places: "public/..." is stored below "www", while "local/..."
    // keeps its path.
    listFiles(guest, {"public/img/tq-public_menutype_generic.png", database});
    openOfflineSetUp(guest).pressPart("btnSwitch").press("Continue").press("OK");

    // There is no copy yet, so the request has no "fromts" and asks for everything. An update
    // sends the time of the last one.
    EXPECT_THAT(guest.server.requests("api.php"), ElementsAre(FormFields{{"action", "gensqlite"}}));
    EXPECT_TRUE(guest.sees("Offline mode: Enabled"));
    EXPECT_TRUE(guest.sees("March 5, 2027, 20:3"));
    EXPECT_TRUE(guest.hasFile("www/public/img/tq-public_menutype_generic.png"));
    EXPECT_THAT(savedSettings(guest).keys(),
                ElementsAre("offlinebaselanguage", "offlinedata", "offlinelastupdate", "offlinemode"));
    EXPECT_THAT(parseJsonObject(guest.readFile("tq_locstrings.json"))->keys(), ElementsAre("en", "es", "zh"));
}

TEST(OfflineSetUp, AnUpdateDeletesOnlyWhenEveryFileHasArrivedAndNeverWhatItDeliveredOrWhatLiesOutside)
{
    Guest guest({.offline = true});
    const QTemporaryDir outside;
    QFile stranger(outside.filePath("stranger"));
    ASSERT_TRUE(stranger.open(QIODevice::WriteOnly));
    QJsonObject settings = savedSettings(guest);
    // The time is kept in milliseconds but sent in seconds, cut off and not rounded: 1700000000999
    // becomes 1700000000, where rounding would give 1700000001 and could miss a change.
    settings["offlinelastupdate"] = 1700000000999.0;
    guest.writeFile("tq_settings.json", compactJson(settings));
    const QByteArray oldDatabase = guest.readFile(database);
    // The deletions name the delivered picture in another spelling, one picture that may go, a
    // whole directory, and the outside file by its absolute and its relative path. Only the second
    // may have any effect.
    listFiles(guest, {picture, database},
              {"./" + picture, otherPicture, "local/images", stranger.fileName(),
               QDir(guest.filePath(".")).relativeFilePath(stranger.fileName())});
    // Makes the server's data base differ from the guest's, so that the comparisons below can tell
    // the old file from the new one.
    guest.server.sql("UPDATE vino SET precio = 1");
    guest.server.fail("tarvex.db", Fault::Truncate, 1);

    openOfflineSetUp(guest).press("Update data").press("Continue");
    EXPECT_TRUE(guest.sees("Download error"));
    EXPECT_EQ(guest.press("OK").screen(), Screens::Home);
    // The failed download must leave everything as it was: no deletion, the old data base in place
    // and the old time, so that the second request asks from the same moment.
    EXPECT_TRUE(guest.hasFile(otherPicture));
    // Compared inside EXPECT_TRUE so that a failure does not print two whole data bases.
    EXPECT_TRUE(guest.readFile(database) == oldDatabase);
    EXPECT_EQ(savedSettings(guest), settings);

    guest.openOptions().press("Offline mode").press("Update data").press("Continue");
    EXPECT_TRUE(guest.sees("has been updated correctly"));
    EXPECT_EQ(guest.press("OK").screen(), Screens::Home);
    const FormFields request{{"action", "gensqlite"}, {"fromts", "1700000000"}};
    EXPECT_THAT(guest.server.requests("api.php"), ElementsAre(request, request));
    EXPECT_FALSE(guest.hasFile(otherPicture));
    EXPECT_TRUE(guest.hasFile(picture));
    EXPECT_TRUE(stranger.exists());
    EXPECT_FALSE(guest.readFile(database) == oldDatabase);
    // The bound lies one millisecond above the old time, so any newly saved time passes and the
    // old one does not.
    EXPECT_GT(savedSettings(guest)["offlinelastupdate"].toDouble(), 1700000001000.0);
}

TEST(OfflineSetUp, ANewVersionInsistsOnAnUpdateUntilOneSucceeds)
{
    Guest guest({.offline = true});
    guest.writeFile("tq_default.json", R"({"downversion":"0.9"})");
    guest.server.reply("assets.php", "{}");
    listFiles(guest, {database});
    // Fails the first request only; the second gets the package listed above.
    guest.server.fail("api.php", Fault::Status500, 1);
    EXPECT_TRUE(guest.start().sees("offline data in the device must be updated"));
    EXPECT_TRUE(guest.press("Continue").sees("active Internet connection"));
    EXPECT_TRUE(guest.press("OK").sees("offline data in the device must be updated"));

    // The first "Continue" accepts the update, the second the download itself.
    EXPECT_EQ(guest.press("Continue").press("Continue").press("OK").screen(), Screens::Home);
    // The version is taken over only after a successful update. Had the failed attempt written it,
    // the next start would no longer insist.
    EXPECT_EQ(guest.readFile("tq_default.json"), R"({"downversion":"1.0.0"})");
}

TEST(OfflineSetUp, TheSwitchKeepsTheCopyAndAFailedWriteOrDeletionLeavesBackOnOffer)
{
    Guest guest({.offline = true});
    openOfflineSetUp(guest).pressPart("btnSwitch");
    EXPECT_FALSE(Settings::offlineMode);
    EXPECT_EQ(savedSettings(guest)["offlinemode"], false);
    EXPECT_FALSE(guest.press("Delete data").sees("Are you sure"));
    // No download is offered, because switching off has kept the copy.
    EXPECT_TRUE(guest.pressPart("btnSwitch").sees("Offline mode: Enabled"));
    EXPECT_TRUE(Settings::offlineMode);

    // Kept because blocking the file destroys it; the same bytes are put back further down.
    const QByteArray settings = guest.readFile("tq_settings.json");
    blockFile(guest, "tq_settings.json");
    EXPECT_TRUE(guest.pressPart("btnSwitch").sees("Error when saving data"));
    // The mode follows the file: if the change cannot be saved, it stays on in memory too, so a
    // restart finds no other state.
    EXPECT_TRUE(Settings::offlineMode);
    EXPECT_TRUE(guest.press("OK").sees("Go back"));

    // Without "local" there is nothing to delete, yet the settings let go of the copy, so that it can be downloaded
    // again.
    QDir(guest.filePath("tq_settings.json")).removeRecursively();
    guest.writeFile("tq_settings.json", settings);
    QDir(guest.filePath("local")).removeRecursively();
    EXPECT_TRUE(guest.pressPart("btnSwitch").press("Delete data").press("Yes").sees("Error when saving data"));
    EXPECT_TRUE(guest.press("OK").sees("Go back"));
    EXPECT_EQ(savedSettings(guest)["offlinedata"], false);
    EXPECT_FALSE(guest.hasFile("www"));
    EXPECT_TRUE(guest.pressPart("btnSwitch").sees("a download of"));
    EXPECT_EQ(guest.press("Cancel").back().screen(), Screens::Splash);
}

TEST(OfflineSetUp, ADeletionWhoseSettingsCannotBeWrittenKeepsTheCopy)
{
    Guest guest({.offline = true});
    openOfflineSetUp(guest);
    // Blocked after the start, which still has to read the settings. The paths checked below show
    // that no file goes before the settings are written; otherwise they would claim a copy that is
    // partly gone.
    blockFile(guest, "tq_settings.json");
    EXPECT_TRUE(guest.press("Delete data").press("Yes").sees("Error when saving data"));
    for (const QString& path : {database, picture, QString("www/public")})
        EXPECT_TRUE(guest.hasFile(path)) << path.toStdString();
}

TEST(OfflineSetUp, AStartAfterADeletionCutShortRemovesWhatItLeftAndServesGuestsOnline)
{
    // Each case builds by hand what an interrupted deletion could leave: "gone" lists what had
    // already been removed, and the flag says whether the settings had been written by then.
    const struct {
        const char* state;
        bool settingsWritten;
        QStringList gone;
    } cases[] = {
        {"the settings still claim the copy, of which an empty \"local\" is left",
         false,
         {"www", "local/data", "local/images"}},
        {"the settings still claim the copy, of which some pictures are left", false, {database, otherPicture}},
        {"the settings have let go, and the copy is still there", true, {}},
    };
    for (const auto& [state, settingsWritten, gone] : cases) {
        SCOPED_TRACE(state);
        Guest guest({.offline = true});
        for (const QString& path : gone) {
            // QFile::remove() does not remove directories, so its failure means that the path is
            // one and needs the recursive way.
            if (!QFile::remove(guest.filePath(path)))
                QDir(guest.filePath(path)).removeRecursively();
        }
        const QJsonObject settings = savedSettings(guest);
        if (settingsWritten)
            guest.writeFile("tq_settings.json", compactJson(withoutCopy(settings)));

        EXPECT_TRUE(guest.start().chooseLanguage("English").isReady());
        // The request shows that the guest is served by the server and not from the remains of the
        // copy.
        EXPECT_THAT(guest.server.requests("query=type"), testing::SizeIs(1));
        EXPECT_FALSE(Settings::offlineMode);
        // All three states have to end alike: settings that let go of the copy, and no "local" or
        // "www". The interface texts stay, since they are needed without a copy too.
        EXPECT_EQ(savedSettings(guest), withoutCopy(settings));
        EXPECT_FALSE(guest.hasFile("local") || guest.hasFile("www"));
        EXPECT_TRUE(guest.hasFile("tq_locstrings.json"));

        guest.home().openOptions().press("Offline mode");
        EXPECT_EQ(guest.textOf("txtLastUpd"), "--");
        EXPECT_TRUE(guest.pressPart("btnSwitch").sees("a download of"));
    }
}

TEST(OfflineSetUp, AnUpdateNeverReportsSuccessOnACopyWithoutItsDataBase)
{
    for (const bool alreadyGone : {false, true}) {
        SCOPED_TRACE(alreadyGone ? "the data base has gone before the update" : "the package deletes the data base");
        Guest guest({.offline = true});
        const QJsonObject settings = savedSettings(guest);
        // The package deletes the data base without bringing a new one, which would leave a copy
        // that cannot serve anyone.
        listFiles(guest, {picture}, {database});
        openOfflineSetUp(guest);
        // Removed only now that the screen is open. Before the start, the clean-up would have
        // dropped the copy and there would be nothing to update.
        if (alreadyGone)
            guest.removeFile(database);

        EXPECT_TRUE(guest.press("Update data").press("Continue").sees("Download error"));
        EXPECT_THAT(guest.server.requests(picture), testing::IsEmpty()) << "the update is refused before its download";
        EXPECT_EQ(guest.press("OK").screen(), Screens::Home);
        // A copy that was whole before the refused update stays in use with its old settings. One
        // that had already lost its data base is given up, and the mode goes off.
        EXPECT_EQ(Settings::offlineMode, !alreadyGone);
        EXPECT_EQ(guest.hasFile(database), !alreadyGone);
        EXPECT_EQ(savedSettings(guest), alreadyGone ? withoutCopy(settings) : settings);
    }
}

} // namespace tarvex::test
