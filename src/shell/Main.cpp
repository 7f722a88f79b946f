/*
 * Starts the application, keeps its settings file and manages the offline copy. start() shows the
 * splash screen; once the stage is ready, and unless a version check comes first,
 * startApplication() loads the settings, tidies the offline copy and goes to an asset step or
 * home. Changes to the settings pass through updateSettings(), which merges them into
 * localAppSettings before it writes the file. Queries from jsonClient reach answerOffline(), which
 * opens the data base on demand.
 */
#include "shell/Main.h"

#include "base/FileStreamNoBackup.h"
#include "base/Json.h"
#include "base/Runtime.h"
#include "base/Storage.h"
#include "config/UIStrings.h"
#include "net/Transfer.h"
#include "offline/OfflineAnswers.h"
#include "shell/Debug.h"
#include "shell/GenericScreen.h"
#include "shell/OfflineFiles.h"

#include <QCursor>
#include <QNetworkAccessManager>
#include <QScreen>

namespace tarvex {

namespace {

Main* instance = nullptr;

std::optional<QJsonObject> readStoredObject(const QString& path)
{
    const auto file = Storage::resolveFile(path);
    return file ? readJsonObject(*file) : std::nullopt;
}

} // namespace

Main::Main(Descriptor descriptor, Runtime& runtime)
    : descriptor(std::move(descriptor))
    , runtime(runtime)
    , jsonClient([this](const FormFields& request) { return answerOffline(request); })
    , media(stage.gpuLayer())
    , transitions(*this)
    , sprTopBar(new TopBar(*this))
    , sprLoadScreen(new LoadOverlay(*this))
    , m_network(std::make_unique<QNetworkAccessManager>())
    , m_parkedLists(new Clip(stage.gpuLayer()))
{
    Q_ASSERT(!instance);
    // Set only after the members are built, so their constructors must not call getInstance().
    // Those that need Main get it as an argument.
    instance = this;
    UIStrings::setInterfaceLanguage(sysLang());
    FileStreamNoBackup::setMarksFiles(this->descriptor.runtime.startsWith("IOS"));
    Transfer::setNetwork(m_network.get());
    m_parkedLists->setVisible(false);
    runtime.setIdleMode(Settings::IdleMode::KeepAwake);

    listenToRuntime();
    connect(&jsonClient, &JsonLoader::failed, this, &Main::errorHandler);
    connect(&appTheme, &Theme::switched, sprTopBar, &TopBar::applyTheme);
    connect(&stage, &Stage::resized, this, &Main::fitStage);
}

Main::~Main()
{
    // Comes first, so that nothing in the closing screen can still record a step through
    // initScreen() or work the overlay.
    m_leaving = true;
    if (currentScreen)
        currentScreen->genericClose();
    stage.gpuLayer()->dispose();
    stage.displayListContainer()->dispose();
    // What has closed may still hold transfers, which must go before the network does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The stage is destroyed after this body, but before the QObject base would drop the
    // connection. Until then a signal could still reach fitStage().
    stage.disconnect(this);
    instance = nullptr;
}

Main& Main::getInstance()
{
    Q_ASSERT(instance);
    return *instance;
}

void Main::registerScreen(const QString& name, ScreenFactory factory)
{
    m_screens.emplace(name, std::move(factory));
}

void Main::start()
{
    // A tablet's design fills a screen that is no larger than itself, and is a window on any other.
    const QSize spare = stage.window().screen()->size() - Settings::appResolution;
    // A size is empty as soon as one side is zero or less. For a design of 1024 x 768, a screen of
    // 1920 x 1080 gives a window, while 1920 x 768 leaves 896 x 0 and does not.
    const bool windowed = !Settings::desktopVersion && !spare.isEmpty();
    stage.open(windowed ? std::optional(Settings::appResolution) : std::nullopt);
    if (Settings::desktopVersion && Settings::hideMouseCursorInDesktop)
        stage.window().setCursor(Qt::BlankCursor);
    fitStage();
    if (Settings::enableFlStats || Settings::enableGpuStats)
        Debug::showStats(stage);

    switchToScreen(Screens::Splash, Steps::splashStarting);
    connect(&stage, &Stage::ready, this, [this] {
        if (Settings::enableVersionCheck && !Settings::desktopVersion)
            switchToScreen(Screens::Splash, Steps::splashVersion);
        else
            startApplication();
    });
}

void Main::startApplication()
{
    // The order matters: tidyOfflineCopy() reads localAppSettings, and may switch off the offline
    // mode that is tested below.
    loadSettings();
    tidyOfflineCopy();
    if (!Storage::resolveFile(Settings::localDefaultFile))
        return switchToScreen(Screens::Splash, Steps::splashAssets);

    // Versions compare as texts, as they do on the central server. An unreadable file counts as up to date.
    const QJsonValue downloaded = readStoredObject(Settings::localDefaultFile).value_or(QJsonObject())["downversion"];
    downVersion = toText(downloaded);
    // A file of "1.2" is older than "1.3" and leads to the update step; by the same rule "1.10"
    // sorts before "1.9". A missing or null version skips the step.
    if (!downloaded.isUndefined() && !downloaded.isNull() && downVersion < descriptor.version)
        return switchToScreen(Screens::Splash, Steps::splashAssetsFromVer);

    appTheme.switchTheme(Settings::themeNum);
    if (Settings::offlineMode)
        offlineDbInit();
    appStarted = true;
    switchToScreen(Screens::Home);
}

void Main::resizeStage(Measure measure)
{
    m_measure = measure;
    fitStage();
}

void Main::updateSettings(const QJsonObject& changes, QObject* owner, std::function<void(bool written)> done)
{
    // The merge happens in memory first, so localSetting() returns the new values before the write
    // is over, and also if it fails.
    QJsonObject& settings = localAppSettings ? *localAppSettings : localAppSettings.emplace();
    for (auto change = changes.begin(); change != changes.end(); ++change)
        settings.insert(change.key(), change.value());

    FileStreamNoBackup file(*Storage::resolveFile(Settings::localSettingsFile, Storage::Purpose::Write));
    file.write(compactJson(settings));
    file.closeInBackground(
        owner, done ? std::move(done) : [](bool) {});
}

void Main::saveOfflineMode(const QJsonObject& changes, QObject* owner, std::function<void(bool written)> done)
{
    // Offline mode follows the file also when the owner has closed before the write is over.
    const bool isOn = changes["offlinemode"].toBool();
    // Main owns the write, and Live<> only watches the caller's owner: once that has gone, the
    // mode still changes and just done is skipped. After a failed write the mode stays as it was.
    updateSettings(changes, this, [this, isOn, owner = Live<>(owner), done = std::move(done)](bool written) {
        if (written) {
            Settings::offlineMode = isOn;
            if (!isOn)
                offlineDbClose();
        }
        if (owner && done)
            done(written);
    });
}

void Main::forgetOfflineCopy(QObject* owner, std::function<void(bool written)> done)
{
    saveOfflineMode({{"offlinemode", false}, {"offlinedata", false}, {"offlinelastupdate", QJsonValue::Null}}, owner,
                    std::move(done));
}

QJsonValue Main::localSetting(const QString& key) const
{
    return localAppSettings ? localAppSettings->value(key) : QJsonValue(QJsonValue::Undefined);
}

void Main::loadLang(const QString& langCode)
{
    // A file that was read is kept for later calls; after a failed read the next call tries again.
    // A language that it lacks leaves the current texts in place.
    if (!m_offlineLocStrings)
        m_offlineLocStrings = readStoredObject(Settings::localLocStringsFile);
    if (m_offlineLocStrings && m_offlineLocStrings->contains(langCode))
        UIStrings::setCurrentLocStrings(m_offlineLocStrings->value(langCode).toObject());
}

void Main::offlineDbInit()
{
    // Makes repeated calls harmless, as answerOffline() calls this before each query. The base
    // language is handed over only when the data base is created.
    if (m_db)
        return;
    m_db = std::make_unique<OfflineDb>(OfflineFiles::dataBase(), toInt(localSetting("offlinebaselanguage")));
}

void Main::offlineDbClose()
{
    m_db.reset();
}

std::optional<QJsonObject> Main::answerOffline(const FormFields& request)
{
    offlineDbInit();
    const ContentTexts texts{.loadLang = [this](const QString& code) { loadLang(code); },
                             .loc = [](const QString& key) { return UIStrings::loc(key); }};
    const OfflineAnswer answer = answerQuery(*m_db, request, texts, Clock::now().date());
    // An answer without a pattern leaves the earlier one in force.
    if (answer.currencyPattern)
        selData.currencyPattern = *answer.currencyPattern;
    // A connection that has failed stays closed, so Retry needs a new one.
    if (!answer.json)
        offlineDbClose();
    return answer.json;
}

QString Main::sysLang() const
{
    return runtime.systemLanguage().left(2);
}

void Main::listenToRuntime()
{
    if (descriptor.variant() == Variant::Android)
        connect(&runtime, &Runtime::backKeyPressed, this, &Main::handleBack);
    if (descriptor.variant() == Variant::Desktop)
        connect(&runtime, &Runtime::escapeKeyPressed, this, [this] { runtime.quit(); });
    if (!descriptor.runtime.startsWith("WIN") && !descriptor.runtime.startsWith("MAC")) {
        connect(&runtime, &Runtime::deactivated, this, [this] { media.setMute(true); });
        // Returns to the setting rather than to sound, so audio that is switched off stays silent.
        connect(&runtime, &Runtime::activated, this, [this] { media.setMute(!Settings::enableAudio); });
    }
}

// Without a readable file the defaults hold, and localAppSettings stays empty. An empty host or
// name and a theme number of 0 keep their defaults too, but a missing "offlinemode" turns offline
// mode off.
void Main::loadSettings()
{
    const auto stored = readStoredObject(Settings::localSettingsFile);
    if (!stored)
        return;
    localAppSettings = stored;
    if (const QString host = toText(localSetting("appserver")); !host.isEmpty())
        Settings::serverUrl = Settings::serverAddress(host);
    if (const QString name = toText(localSetting("businessname")); !name.isEmpty())
        Settings::businessName = name;
    Settings::offlineMode = localSetting("offlinemode").toBool();
    if (const int themeNum = toInt(localSetting("themenum")); themeNum != 0)
        Settings::themeNum = Theme::validThemeNum(themeNum);
}

void Main::tidyOfflineCopy()
{
    const bool claimed = localSetting("offlinedata").toBool();
    // Nothing is touched without settings, or when the claimed data base is there. A claim without
    // a data base corrects the settings and removes the files; with neither a claim nor offline
    // mode, only the files go.
    if (!localAppSettings || (claimed && OfflineFiles::hasDataBase()))
        return;
    // What a deletion or a download has left unfinished is no copy. The settings stop claiming it, and it goes before
    // a guest can meet it; the content texts and the base language stay, as after a deletion.
    if (claimed || Settings::offlineMode) {
        // Set here as well, because saveOfflineMode() waits for the write, while
        // startApplication() tests the mode right after this.
        Settings::offlineMode = false;
        offlineDbClose();
        forgetOfflineCopy(this);
    }
    OfflineFiles::remove();
}

// Fits to the screen's size only for Measure::Alternate in a full-screen window on a runtime that
// starts with "AND", and otherwise to the window's size. Only the platform "amazon" gives up the
// aspect ratio.
void Main::fitStage()
{
    // The screen's resolution says nothing about the room in a window.
    const bool byResolution = m_measure == Measure::Alternate && descriptor.runtime.startsWith("AND")
                              && stage.window().windowStates().testFlag(Qt::WindowFullScreen);
    const bool stretched = descriptor.getCurrentPlatformString() == "amazon";
    stage.fitViewport(byResolution ? stage.window().screen()->size() : stage.window().size(),
                      stretched ? Stage::Aspect::Stretch : Stage::Aspect::Keep);
}

} // namespace tarvex
