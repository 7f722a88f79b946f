/*
 * Checks for a newer version, downloads the assets and offers the maintenance options, one step at
 * a time. The view has two main faces: showProgress() while something runs, and showQuestion()
 * with a left and a right button. The buttons keep the actions last given by setUp(), so a step
 * has to set them before a question can show them. Asset loading runs from the list through the
 * offer, the room check and the download to screen_splash_assets_complete(), which records the
 * version and starts the application, or hands over to the offline set-up.
 */
#include "screens/splash/SplashScreen.h"

#include "base/Json.h"
#include "base/Runtime.h"
#include "base/Storage.h"
#include "base/Text.h"
#include "config/UIStrings.h"
#include "controls/ProgressBar.h"
#include "controls/buttons/LangMiniButton.h"
#include "net/AssetDownloader.h"
#include "screens/splash/CentralRequests.h"
#include "shell/Util.h"

namespace tarvex {

using UIStrings::app;

SplashScreen::SplashScreen()
{
    setSkin("SplashScreenSkin");
    m_progress = part<ProgressBar>("mcProgress");
    m_left = part<IconButton>("sprBtnLeft");
    m_centre = part<IconButton>("sprBtnCenter");
    m_right = part<IconButton>("sprBtnRight");
    // A logo number in the settings wins; otherwise the brand picks the frame, one higher than its
    // enum value, so 2 gives frame 3.
    part("mcSplashBkg")
        ->setFrame(Settings::splashLogo != 0 ? Settings::splashLogo : static_cast<int>(Settings::branding) + 1);

    addStep(Steps::splashStarting, &SplashScreen::showStep, &SplashScreen::screen_splash_starting_init);
    addStep(Steps::splashVersion, &SplashScreen::showStep, &SplashScreen::screen_splash_version_init);
    addStep(Steps::splashAssets, &SplashScreen::screen_splash_assets, &SplashScreen::screen_splash_assets_init);
    // Has no init of its own: it sets the mode and goes on into splashAssets.
    addStep(Steps::splashAssetsFromVer, &SplashScreen::screen_splash_assets_fromver);
    addStep(Steps::splashOptions, &SplashScreen::showStep, &SplashScreen::screen_splash_options_init);
}

bool SplashScreen::handleRequestError(AppEvent error)
{
    // A failed version check does not hold up the start. For the assets, a JSON_LOAD_ERROR shows
    // the buttons as they stand, while other errors turn the left one into Retry.
    if (functionName() == Steps::splashVersion)
        main.startApplication();
    else if (error == AppEvent::JSON_LOAD_ERROR)
        showQuestion(app("SPL_Msg_Internet"));
    else
        screen_splash_assets_ioerror();
    return true;
}

void SplashScreen::close()
{
    // Both the version check and the asset list point the shared client at the central server.
    main.jsonClient.pointAtDataServer();
}

void SplashScreen::screen_splash_starting_init()
{
    clearView();
    showProgress("SPL_Msg_Starting");
}

// The version check

void SplashScreen::screen_splash_version_init()
{
    main.jsonClient.pointAt(Settings::centralServerUrl, Settings::versionScript);
    main.jsonClient.loadServerData(versionRequest(main.descriptor), step(),
                                   [this](const QJsonObject& answer) { screen_splash_version_loaded(answer); });
}

void SplashScreen::screen_splash_version_loaded(const QJsonObject& answer)
{
    const Update update = updateFor(answer, main.descriptor.version);
    if (update == Update::None)
        return main.startApplication();

    m_left->setUp(app("SPL_Btn_Update"), IconButton::Icon::GoOn, [this] {
        // A brand that is not in this platform's store has its home page.
        const BrandRow& brand = Settings::brandVars();
        main.runtime.openAddress(brand.updateUrl.value(main.descriptor.getCurrentPlatformString(),
                                                       Settings::serverAddress(brand.homepageUrl)));
    });
    if (update == Update::Required) {
        // A required update offers no way to skip it: where the application does not quit, coming
        // back to it runs the check again.
        m_right->setUp(app("SPL_Btn_Later"), IconButton::Icon::Stop, [this] {
            later("SPL_Msg_NewUpdate_Required_Ready", &SplashScreen::screen_splash_version_init);
        });
    } else {
        m_right->setUp(app("SPL_Btn_SkipUpdate"), IconButton::Icon::Stop, [this] { main.startApplication(); });
    }
    const QString message =
        app(update == Update::Required ? "SPL_Msg_NewUpdate_Required" : "SPL_Msg_NewUpdate_Recommended");
    showQuestion(replaceValues(message, {toText(answer["latver"])}));
}

// The asset download

void SplashScreen::screen_splash_assets()
{
    // Reset here, since an earlier step may have left the mode on.
    m_fromVerMode = false;
    initScreen();
}

void SplashScreen::screen_splash_assets_fromver()
{
    m_fromVerMode = true;
    initScreen(Steps::splashAssets);
}

void SplashScreen::screen_splash_assets_init()
{
    clearView();
    // Set before the request, because a request that fails shows these two buttons; Continue then
    // asks for the list again.
    m_left->setUp(app("SPL_Btn_Continue"), IconButton::Icon::GoOn, [this] { screen_splash_assets_load(); });
    m_right->setUp(app("SPL_Btn_Later"), IconButton::Icon::Stop,
                   [this] { later("SPL_Msg_Later", &SplashScreen::screen_splash_assets_load); });
    main.jsonClient.pointAt(Settings::centralServerUrl, Settings::assetsScript);
    screen_splash_assets_load();
}

void SplashScreen::screen_splash_assets_load()
{
    showProgress("SPL_Msg_Starting");
    const auto fromVersion = m_fromVerMode ? std::optional(main.downVersion) : std::nullopt;
    main.jsonClient.loadServerData(assetListRequest(main.descriptor, fromVersion), step(),
                                   [this](const QJsonObject& answer) { screen_splash_assets_loaded(answer); });
}

void SplashScreen::screen_splash_assets_loaded(const QJsonObject& answer)
{
    m_assetData = answer;
    // After Retry the new list goes straight to the download, without the offer. exchange() clears
    // the flag at the same time, so it holds for one answer.
    if (std::exchange(m_retrying, false))
        return screen_splash_assets_download();
    // Nothing to fetch still counts as complete, so the version gets recorded and the start goes
    // on.
    if (toNumber(answer["downloadSizeBytes"]) <= 0)
        return screen_splash_assets_complete();

    // From now on Continue means the room check, no longer a new request.
    m_left->setUp(app("SPL_Btn_Continue"), IconButton::Icon::GoOn, [this] { screen_splash_assets_check(); });
    const QString offer = app(m_fromVerMode ? "SPL_Msg_Download_Update" : "SPL_Msg_Download");
    showQuestion(replaceValues(offer, {toText(answer["downloadSize"])}));
}

void SplashScreen::screen_splash_assets_check()
{
    constexpr int spareBytes = 8192;
    // With 1000000 bytes to load, room is asked for 1008192. When there is not enough, Continue
    // still leads here, so the user can make room and press it again.
    if (Storage::hasRoomFor(toNumber(m_assetData.value("downloadSizeBytes")) + spareBytes))
        screen_splash_assets_download();
    else
        showQuestion(app("SPL_Msg_Space"));
}

void SplashScreen::screen_splash_assets_download()
{
    const QStringList paths = texts(m_assetData.value("assetslist"));
    // An empty list is handled like a failed download, with Retry, and no downloader is made for
    // it.
    if (paths.isEmpty())
        return screen_splash_assets_ioerror();

    showProgress("SPL_Msg_Downloading");
    m_progress->setProgress(0);
    auto* downloader =
        new AssetDownloader(paths, Settings::centralServerUrl, AssetDownloader::Layout::Flat, main.runtime, step());
    connect(downloader, &AssetDownloader::progressed, m_progress, &ProgressBar::setProgress);
    connect(downloader, &AssetDownloader::failed, this, &SplashScreen::screen_splash_assets_ioerror);
    connect(downloader, &AssetDownloader::downloadComplete, this, &SplashScreen::screen_splash_assets_complete);
    downloader->start();
}

void SplashScreen::screen_splash_assets_ioerror()
{
    m_left->setUp(app("PUB_Btn_Retry"), IconButton::Icon::GoOn, [this] {
        // Retry fetches a fresh list rather than reusing m_assetData.
        m_retrying = true;
        screen_splash_assets_load();
    });
    showQuestion(app("SPL_Msg_DownloadError"));
}

void SplashScreen::screen_splash_assets_complete()
{
    const auto leave = [this](const Callback& next) {
        main.sprLoadScreen->showLoadingDo(step(), next, LoadOverlay::Mode::Alternate, LoadOverlay::Bar::Kept);
    };

    // Applies when an offline copy is in use and the settings ask for it to be updated at the
    // first load.
    if (Settings::offlineUpdateAtFirstLoad && Settings::offlineMode && main.localSetting("offlinedata").toBool()) {
        // The offline set-up records the version itself, once its update has succeeded.
        m_left->setUp(app("SPL_Btn_Continue"), IconButton::Icon::GoOn, [this, leave] {
            leave([this] { main.switchToScreen(Screens::OfflineConf, Steps::offlineConfUpdateFromSplash); });
        });
        return showQuestion(app("SPL_Msg_Offline_Update"));
    }
    // Starting without the record would only bring this step back, again and again.
    if (!Util::downVersionUpdate(main.descriptor.version)) {
        // Retry repeats just the recording; the assets are not downloaded again.
        m_left->setUp(app("PUB_Btn_Retry"), IconButton::Icon::GoOn, [this] { screen_splash_assets_complete(); });
        return showQuestion(app("SPL_Msg_DownloadError"));
    }
    leave([this] { main.startApplication(); });
}

// The maintenance options

void SplashScreen::screen_splash_options_init()
{
    clearView();
    UIStrings::setInterfaceLanguage(main.sysLang());
    textField("txtInfo").setText(Settings::businessName).uniFmt(true);
    textField("txtVer").setText("Ver. " + main.descriptor.version)->setVisible(true);

    part("mcClose")->setVisible(true);
    part("mcClose")->onPress(step(), [this] {
        main.sprLoadScreen->showLoadingDo(
            step(),
            [this] {
                // This way in does not go through startApplication(), so the data base is opened
                // and appStarted is set here, before Home is shown.
                if (Settings::offlineMode)
                    main.offlineDbInit();
                main.appStarted = true;
                main.switchToScreen(Screens::Home);
            },
            LoadOverlay::Mode::Alternate, LoadOverlay::Bar::Kept);
    });

    addAppLanguagesMenu(new Clip(this), [this](const QString& langCode) {
        UIStrings::setInterfaceLanguage(langCode);
        // The button got its text when it was set up, so a new language has to set it up again.
        labelOfflineButton();
    });
    labelOfflineButton();
    m_centre->setVisible(true);
    main.removeCanvas();
    // No transition shows this view, so none would clear the flag after a return from the offline set-up.
    main.goingBack = false;
}

void SplashScreen::labelOfflineButton()
{
    m_centre->setUp(app("OL_OfflineMode_Title"), IconButton::Icon::Offline, [this] {
        main.sprLoadScreen->showLoadingDo(
            step(), [this] { main.switchToScreen(Screens::OfflineConf, Steps::offlineConfOptions); },
            LoadOverlay::Mode::Alternate);
    });
}

// The view

void SplashScreen::clearView()
{
    // Hides whatever an earlier step may have shown; the step then shows just what it needs.
    main.sprLoadScreen->hideLoading();
    main.sprTopBar->setVisible(false);
    for (const char* name : {"mcProgress", "sprBtnLeft", "sprBtnCenter", "sprBtnRight", "mcClose", "txtVer"})
        part<QQuickItem>(name)->setVisible(false);
}

void SplashScreen::showProgress(const QString& textKey)
{
    textField("txtInfo").setText(app(textKey));
    // No value yet: the download sets one when it begins, the other waits do not.
    m_progress->setProgress(std::nullopt);
    m_progress->setVisible(true);
    m_left->setVisible(false);
    m_right->setVisible(false);
}

void SplashScreen::showQuestion(const QString& text)
{
    // Needs both buttons to have been set up, since it shows them whatever they do.
    textField("txtInfo").setText(text);
    m_progress->setVisible(false);
    m_left->setVisible(true);
    m_right->setVisible(true);
}

void SplashScreen::later(const QString& textKey, void (SplashScreen::*resume)())
{
    // Without iPadVersion, putting something off means quitting.
    if (!Settings::iPadVersion)
        return main.runtime.quit();
    clearView();
    textField("txtInfo").setText(app("SPL_Msg_Home") + ". " + app(textKey));
    // SingleShotConnection drops the listener after the first activation, so later ones do not
    // start the request again.
    listen(
        &main.runtime, &Runtime::activated, step(), [this, resume] { (this->*resume)(); }, Qt::SingleShotConnection);
}

} // namespace tarvex
