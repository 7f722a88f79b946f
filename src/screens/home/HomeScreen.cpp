/*
 * Shows the sleeve picture between guests and brings the account's settings up to date meanwhile.
 * The picture is looked up first, then the settings are requested and applied, and showSleeve()
 * ends the loading. A failed request joins the same path at showSleeve(), with the settings as
 * they stood. From there a tap starts the guest flow and a long press opens the staff's options,
 * unless there is no picture, when the guest flow starts by itself.
 */
#include "screens/home/HomeScreen.h"

#include "base/Heap.h"
#include "base/Runtime.h"
#include "config/LooseValue.h"
#include "display/Look.h"
#include "shell/Util.h"

namespace tarvex {

namespace {

std::optional<Rgb> parseColor(const QString& text)
{
    // Stays false for text without '#', so that such text gives no colour instead of black. The
    // mask keeps the lower 24 bits: "#FF102030" becomes 0x102030.
    bool isNumber = false;
    const Rgb color = text.startsWith(u'#') ? text.sliced(1).toUInt(&isNumber, 16) : 0;
    return isNumber ? std::optional(color & 0xFFFFFF) : std::nullopt;
}

} // namespace

HomeScreen::HomeScreen()
    : m_sleeve(new Picture(this))
{
    m_sleeve->setObjectName("mcSleeve");
    m_sleeve->setSize(size());
}

bool HomeScreen::handleRequestError(AppEvent)
{
    showSleeve();
    return true;
}

void HomeScreen::preinit()
{
    main.resetHistory();
    main.removeCanvas();
    main.selData.backFromHighlightsNoResults = false;

    const QUrl sleeve = Util::asset(Settings::assetFile_Image_Sleeve, "jpg");
    // Without a picture the screen still runs through initScreen(), since the settings have to be
    // fetched in either case. A picture that fails to load does not hold it up, as the callback
    // ignores its result.
    m_skipHome = sleeve.isEmpty();
    if (m_skipHome)
        initScreen();
    else
        m_sleeve->showImage(sleeve, [this](bool) { initScreen(); });
}

void HomeScreen::init()
{
    main.sprTopBar->setVisible(false);
    main.sprLoadScreen->showLoadingDo(
        step(),
        [this] {
            main.jsonClient.loadServerData({{"query", "avsettings"}}, step(), [this](const QJsonObject& answer) {
                applyAvSettings(answer);
                showSleeve();
            });
        },
        LoadOverlay::Mode::Alternate, LoadOverlay::Bar::Kept);
}

void HomeScreen::applyAvSettings(const QJsonObject& answer)
{
    main.dbData = answer;
    // The local disableAudio overrules the account: sound needs the account's consent and no local
    // ban.
    Settings::enableAudio = answer["enableaudio"].toBool() && !Settings::disableAudio;
    Settings::enableVideo = answer["enablevideo"].toBool();
    Settings::enableIntroVideo = answer["enableintrovideo"].toBool();
    Settings::keepAwake = answer["keepawake"].toBool();
    main.runtime.setIdleMode(Settings::idleMode());
    if (answer["alternatescalingmethod"].toBool())
        main.resizeStage(Main::Measure::Alternate);

    const int themeNum = toInt(answer["themenum"]);
    // The screen fetches these settings on each visit, so an unchanged theme must not be stored
    // and switched again. With 2 stored, an answer of 2 or 0 does nothing, and 3 switches.
    if (main.localAppSettings && themeNum > 0 && themeNum != toInt(main.localSetting("themenum"))) {
        main.updateSettings({{"themenum", themeNum}}, &main);
        main.appTheme.switchTheme(themeNum);
    }
    // A missing or unreadable colour leaves the present one in place.
    if (const auto color = parseColor(answer["topbarcolor"].toString())) {
        Settings::themeTopBarColor = *color;
        Look::refresh();
    }
}

void HomeScreen::showSleeve()
{
    main.media.setMute(!Settings::enableAudio);
    main.media.stopAllPlayback();
    main.sprLoadScreen->hideLoading(std::nullopt);
    main.sprTopBar->setBackgroundColor(Settings::themeTopBarColor);
    main.sprLoadScreen->setSpinnerColor(Settings::themeTopBarColor);

    if (m_skipHome) {
        // No transition runs on this path, so the return is ended here, before the next screen
        // looks at the flag.
        main.goingBack = false;
        startGuestFlow();
    } else {
        main.transitions.showTransition(ScreenTransitions::Style::ZoomIn, [this] { awaitPresses(); });
    }
}

void HomeScreen::awaitPresses()
{
    // Between two guests, the gaps that a visit has left in the heaps go back to the system.
    Heap::trim();
    // A press starts the timer and a release cancels it, so only a press held for
    // homeLongPressTime reaches the staff's options.
    m_sleeve->onPress(step(), [this] {
        m_longPress = Clock::after(Settings::homeLongPressTime, step(),
                                   [this] { main.switchToScreen(Screens::Splash, Steps::splashOptions); });
    });
    listen(m_sleeve, &Clip::released, step(), [this] { m_longPress.cancel(); });
    listen(m_sleeve, &Clip::clicked, step(), [this] { startGuestFlow(); });
}

void HomeScreen::startGuestFlow()
{
    // Both switches must be on. Otherwise the flow goes straight to the language step.
    if (Settings::enableVideo && Settings::enableIntroVideo)
        return main.switchToScreen(Screens::Video, {}, Snapshot::TakeAndHold);
    main.sprLoadScreen->showLoadingDo(
        step(), [this] { main.switchToScreen(Screens::Initial, Steps::initialLanguage, Snapshot::TakeAndHold); },
        LoadOverlay::Mode::Bare, LoadOverlay::Bar::Kept);
}

} // namespace tarvex
