/*
 * Starts the app against a test server and the guest's stored files, and follows it to the home
 * screen or to the message that holds it up; the last two tests are about the home screen itself.
 * Replies, faults and files are prepared first, then the screen, the files and the recorded
 * requests are read. A second start() on the same Guest keeps its files and the server's records,
 * which shows what is not asked for twice.
 */
#include "base/Json.h"
#include "support/Guest.h"

namespace tarvex::test {

using testing::ElementsAre;
using testing::IsEmpty;
using Fault = TestServer::Fault;

namespace {

const test::Setup firstStart{.assets = Setup::Assets::None};

void offerVersions(Guest& guest, const QString& latest, const QString& required)
{
    guest.server.reply("version.php", compactJson({{"latver", latest}, {"reqver", required}}));
}

} // namespace

TEST(StartUp, FirstStartDownloadsTheAssetsOnceAndRestsOnTheHomeScreen)
{
    Guest guest(firstStart);
    guest.start();
    EXPECT_TRUE(guest.sees("a download of"));
    EXPECT_THAT(guest.server.requests("version.php"), ElementsAre(FormFields{{"query", "app"}, {"os", "android"}}));

    guest.press("Continue");
    EXPECT_EQ(guest.screen(), Screens::Home);
    EXPECT_TRUE(guest.isReady());
    EXPECT_TRUE(guest.hasFile("tq_img_sleeve.jpg"));
    EXPECT_TRUE(guest.hasFile("themes/modern/tq_theme_list_txa.xml"));
    EXPECT_EQ(guest.readFile("tq_default.json"), R"({"downversion":"1.0.0"})");

    guest.start();
    EXPECT_EQ(guest.screen(), Screens::Home);
    // Still the request of the first start: it names no fromver, as no version was recorded then,
    // and the second start finds the recorded one and asks for nothing.
    EXPECT_THAT(guest.server.requests("assets.php"), ElementsAre(FormFields{{"query", "def"}, {"osdir", "android"}}));
}

TEST(StartUp, StoredFilesCountOnlyForWhatTheyPlainlySay)
{
    struct Case {
        QJsonObject settings;
        QByteArray downloaded;
        QString version = "1.0.0";
        bool update = false;
        bool offline = false;
        int theme = Settings::modernTheme;
    };
    // Offline mode needs a JSON true: the text "true" and the number 1 leave it off. The theme is
    // read more freely, so the text "1" selects the classic one. A downloaded version that is
    // null, absent or not in an object does not bring on an update.
    const Case cases[] = {
        {{{"offlinemode", "true"}, {"themenum", 0}}, R"({"downversion":"1.0.0"})"},
        {{{"offlinemode", 1}, {"themenum", "1"}},
         R"({"downversion":"1.0.0"})",
         "1.0.0",
         false,
         false,
         Settings::classicTheme},
        {{{"offlinemode", true}}, R"({"downversion":null})", "1.0.0", false, true},
        // Versions compare as texts, as the central server compares them.
        {{}, R"({"downversion":"1.9.0"})", "1.10.0"},
        {{}, R"({"downversion":"1.10.0"})", "1.9.0", true},
        {{}, R"({"downversion":"1.0"})", "1.0.0", true},
        {{}, R"({"version":"0.1"})"},
        {{}, "[]"},
    };
    for (const auto& [changes, downloaded, version, update, offline, theme] : cases) {
        SCOPED_TRACE((compactJson(changes) + " " + downloaded + " " + version.toUtf8()).toStdString());
        Guest guest({.offline = true});
        guest.descriptor.version = version;
        QJsonObject settings = parseJsonObject(guest.readFile(Settings::localSettingsFile)).value();
        // The keys go first, so a case that does not name them tests a settings file without them.
        for (const char* key : {"offlinemode", "themenum"})
            settings.remove(key);
        for (auto change = changes.begin(); change != changes.end(); ++change)
            settings.insert(change.key(), change.value());
        guest.writeFile(Settings::localSettingsFile, compactJson(settings));
        guest.writeFile(Settings::localDefaultFile, downloaded);
        // An account's reply can set the theme as well; an empty one leaves the stored value to be
        // tested.
        guest.server.reply("avsettings", "{}");

        guest.start();
        // As text, 1.9.0 sorts after 1.10.0, so the app at 1.10.0 asks for nothing, while a stored
        // 1.10.0 sorts before 1.9.0 and brings on the update. A stored 1.0 is the beginning of
        // 1.0.0 and so sorts before it.
        EXPECT_EQ(guest.server.requests("assets.php").size(), update ? 1 : 0);
        if (update)
            continue;
        EXPECT_EQ(guest.screen(), Screens::Home);
        EXPECT_EQ(Settings::offlineMode, offline);
        EXPECT_EQ(Settings::themeNum, theme);
    }
}

TEST(StartUp, EachVariantAndBrandAsksForItsOwnAssets)
{
    const std::pair<test::Setup, FormFields> cases[] = {
        {{.variant = "ios"}, {{"query", "def"}, {"osdir", "ios"}, {"fromver", "0.9"}}},
        {{.variant = "amazon"}, {{"query", "def"}, {"osdir", "android"}, {"altdir", "alt"}, {"fromver", "0.9"}}},
        {{.variant = "amazon", .brand = Branding::BRINDEL},
         {{"query", "def"}, {"osdir", "android"}, {"altdir", "brindel"}, {"fromver", "0.9"}}},
    };
    for (const auto& [setup, request] : cases) {
        Guest guest(setup);
        guest.writeFile("tq_default.json", R"({"downversion":"0.9"})");
        EXPECT_TRUE(guest.start().sees("of update data"));
        EXPECT_THAT(guest.server.requests("assets.php"), ElementsAre(request));
    }
}

TEST(StartUp, AFailedDownloadIsRetriedWithoutAskingAgain)
{
    Guest guest(firstStart);
    // The fault applies once, so the file is cut short on the first try and comes whole on Retry.
    guest.server.fail("tq_img_sleeve", Fault::Truncate, 1);
    guest.start().press("Continue");
    EXPECT_TRUE(guest.sees("An error occurred during the download"));
    EXPECT_FALSE(guest.hasFile("tq_img_sleeve.jpg"));
    // The version is recorded after the files are complete; recorded earlier, it would make the
    // next start pass over the missing picture.
    EXPECT_FALSE(guest.hasFile("tq_default.json"));

    guest.press("Retry");
    EXPECT_EQ(guest.screen(), Screens::Home);
}

TEST(StartUp, AVersionThatCannotBeRecordedIsAnErrorThatRetryGetsPast)
{
    Guest guest;
    guest.writeFile("tq_default.json", R"({"downversion":"0.9"})");
    guest.server.reply("assets.php", "{}");
    // The swap happens when the list is asked for, as the start must first find version 0.9 in the
    // file to want an update at all. The list is empty, so recording the version is the step left
    // to fail.
    guest.server.addRule("assets.php", [&](demo::Response&) {
        // A directory in the file's place keeps it from being written, whoever runs the test.
        guest.removeFile("tq_default.json");
        QDir().mkdir(guest.filePath("tq_default.json"));
        return std::nullopt;
    });
    EXPECT_TRUE(guest.start().sees("An error occurred during the download"));

    QDir().rmdir(guest.filePath("tq_default.json"));
    EXPECT_EQ(guest.press("Retry").screen(), Screens::Home);
}

TEST(StartUp, EveryTroubleWithTheAssetListHasItsMessageAndAWayOn)
{
    Guest guest(firstStart);
    guest.server.setListening(false);
    EXPECT_TRUE(guest.start().sees("active Internet connection"));

    guest.server.setListening(true);
    // The reply's text is shown as it stands, while the byte count is held against the free space
    // after the second Continue; the first one repeats the request that found no connection.
    guest.server.reply("assets.php", R"({"downloadSizeBytes": 1e18, "downloadSize": "1 EB"})", 1);
    EXPECT_TRUE(guest.press("Continue").sees("1 EB"));
    EXPECT_TRUE(guest.press("Continue").sees("not enough space"));

    guest.server.reply("assets.php", "<html>", 1);
    EXPECT_TRUE(guest.start().sees("An error occurred during the download"));
    guest.server.reply("assets.php", R"({"assetslist": []})", 1);
    EXPECT_TRUE(guest.press("Retry").sees("An error occurred during the download"));

    guest.pressBackKey();
    EXPECT_FALSE(guest.runtime.hasQuit);
    guest.press("Later");
    EXPECT_TRUE(guest.runtime.hasQuit);
}

TEST(StartUp, ARecommendedUpdateCanBeSkipped)
{
    Guest guest;
    offerVersions(guest, "1.2", "1.0.0");
    EXPECT_TRUE(guest.start().sees("A new version of Tarvex is available (1.2)"));
    guest.press("Update");
    EXPECT_THAT(guest.runtime.opened, ElementsAre(QUrl("https://store.tarvex.example/android")));
    EXPECT_EQ(guest.press("Skip update").screen(), Screens::Home);
}

TEST(StartUp, OnIosARequiredUpdateIsCheckedAgainWhenTheUserComesBack)
{
    Guest guest({.variant = "ios"});
    offerVersions(guest, "2.0", "1.5");
    EXPECT_TRUE(guest.start().sees("must be updated to the latest version (2.0)"));
    EXPECT_TRUE(guest.press("Later").sees("press the Home button to exit. You may return"));
    EXPECT_FALSE(guest.runtime.hasQuit);

    // Without the version reply, the check that runs on return finds nothing to hold the guest up.
    guest.server.clearRules();
    emit guest.runtime.activated();
    EXPECT_EQ(guest.settle().screen(), Screens::Home);
}

TEST(StartUp, SilentServersAndBrokenFilesDoNotStopTheStart)
{
    Guest guest;
    guest.writeFile("tq_default.json", "{");
    guest.writeFile("tq_img_sleeve.jpg", "no picture");
    guest.writeFile("themes/modern/tq_theme_list_txa.xml", "<");
    guest.server.fail("version.php", Fault::Stall);
    guest.server.reply("avsettings", "Fatal error");
    // The version check gets no answer, so the clock has to pass its time-out. The settings reply
    // is no JSON, and audio stays on.
    guest.start().wait(Settings::jsonTimeout).settle();
    EXPECT_EQ(guest.screen(), Screens::Home);
    EXPECT_TRUE(guest.isReady());
    EXPECT_TRUE(Settings::enableAudio);
}

TEST(StartUp, TheDesktopVariantSkipsTheVersionCheckAndQuitsOnEscape)
{
    Guest guest({.variant = "desktop"});
    EXPECT_EQ(guest.start().screen(), Screens::Home);
    EXPECT_THAT(guest.server.requests("version.php"), IsEmpty());
    guest.pressBackKey();
    EXPECT_FALSE(guest.runtime.hasQuit);
    emit guest.runtime.escapeKeyPressed();
    EXPECT_TRUE(guest.runtime.hasQuit);
}

TEST(Home, AppliesTheAccountsSwitchesAndSavesItsTheme)
{
    Guest guest;
    // The number 1 does not switch audio on, but the theme's text "1" is accepted and saved as the
    // number 1.
    guest.server.reply("avsettings",
                       R"({"enableaudio": 1, "enablevideo": true, "themenum": "1", "topbarcolor": "#102030"})");
    guest.start();
    EXPECT_FALSE(Settings::enableAudio);
    EXPECT_TRUE(Settings::enableVideo);
    EXPECT_EQ(guest.runtime.idleMode, Settings::IdleMode::Normal);
    EXPECT_TRUE(Settings::isClassicTheme());
    EXPECT_EQ(Settings::themeTopBarColor, 0x102030);

    const QJsonObject saved = parseJsonObject(guest.readFile("tq_settings.json")).value();
    EXPECT_EQ(saved["themenum"], 1);
    EXPECT_EQ(saved["appserver"], guest.server.host());
}

TEST(Home, ALongPressOpensTheOptionsAlwaysInTheSystemsLanguage)
{
    Guest guest({.systemLanguage = "de-AT"});
    // The press counts from somewhere between 2990 and 3010 ms: the first wait falls just short
    // and the second passes it with the finger still down.
    guest.start().fingerDown({600, 400}).wait(2990ms);
    EXPECT_EQ(guest.screen(), Screens::Home);
    guest.wait(20ms).fingerUp().settle();
    EXPECT_TRUE(guest.sees("La Higuera Azul"));
    EXPECT_TRUE(guest.sees("Ver. 1.0.0"));
    EXPECT_THAT(guest.texts().last(11), ElementsAre("Deutsch", "English", "Español", "Français", "Português",
                                                    "Italiano", "Català", "Euskara", "русский", "中文", "ไทย"));

    EXPECT_TRUE(guest.press("English").sees("Offline mode"));
    EXPECT_EQ(guest.pressPart("mcClose").screen(), Screens::Home);
    guest.useTouch();
    // English was picked on the last visit; opened again, the options are back in the system's
    // German, so the English text is missing.
    guest.openOptions();
    EXPECT_EQ(guest.screen(), Screens::Splash);
    EXPECT_FALSE(guest.sees("Offline mode"));
}

} // namespace tarvex::test
