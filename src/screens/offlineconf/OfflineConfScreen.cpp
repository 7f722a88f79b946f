/*
 * Runs the settings view for the offline copy and the chain that fetches one: request a package,
 * ask for consent, download the files, save the result, report it. m_job is set when the request
 * starts and steers the later stages, from the wording of the offer to the way out in end(). The
 * visibility of m_interface tells settings from process, and both isAtRest() and the message boxes
 * read it. The data base is closed before the copy's files are changed, and the settings claim a
 * new copy once its files are in place.
 */
#include "screens/offlineconf/OfflineConfScreen.h"

#include "base/Background.h"
#include "base/Json.h"
#include "base/Storage.h"
#include "base/Text.h"
#include "config/UIStrings.h"
#include "controls/ProgressBar.h"
#include "controls/buttons/IconButtons.h"
#include "controls/buttons/SwitchButton.h"
#include "controls/popups/MessageBox.h"
#include "display/Tween.h"
#include "net/AssetDownloader.h"
#include "screens/offlineconf/OfflineCopy.h"
#include "shell/OfflineFiles.h"
#include "shell/Util.h"

#include <QDir>
#include <QFile>

namespace tarvex {

using UIStrings::app;

namespace {

constexpr auto processFadeTime = 300ms;

} // namespace

OfflineConfScreen::OfflineConfScreen()
{
    setSkin("OfflineConfScreenSkin");
    m_interface = part("sprOfflineInterface");
    m_process = part("mcProcess");
    m_switch = part<SwitchButton>("btnSwitch");
    main.titleBarText = app("OL_OfflineMode_Title");
    // Package requests go to this server's own script; close() points the shared client back at
    // the data server.
    main.jsonClient.pointAt(Settings::serverUrl, Settings::apiScript);

    addStep(Steps::offlineConfOptions, &OfflineConfScreen::showStep,
            &OfflineConfScreen::screen_offlineconf_options_init);
    addStep(Steps::offlineConfUpdateFromSplash, &OfflineConfScreen::showStep,
            &OfflineConfScreen::screen_offlineconf_updatedata_fromsplash_init);
}

WayBack OfflineConfScreen::wayBack(const QString&) const
{
    return {.picture = WayBack::Picture::None};
}

bool OfflineConfScreen::handleRequestError(AppEvent)
{
    screen_offlineconf_ioerror("OL_Msg_FullDownload_Title", "SPL_Msg_Internet");
    return true;
}

bool OfflineConfScreen::isAtRest() const
{
    // Otherwise a request, a download or the writing of its outcome is under way.
    return m_interface->isVisible() || main.messageBox;
}

QString OfflineConfScreen::loadingTitle() const
{
    return app("PUB_Title_Loading");
}

void OfflineConfScreen::close()
{
    main.jsonClient.pointAtDataServer();
}

void OfflineConfScreen::screen_offlineconf_options_init()
{
    m_switch->labelText_on = app("OL_OfflineMode_Title") + ": " + app("OL_OfflineMode_Enabled");
    m_switch->labelText_off = app("OL_OfflineMode_Title") + ": " + app("OL_OfflineMode_Disabled");
    m_switch->doFunction = [this] { screen_offlineconf_enabled(); };
    part<IconButton>("btnUpdate")->setUp(app("OL_Btn_UpdateData"), IconButton::Icon::Offline, [this] {
        openProcess(Job::Update);
    });
    part<IconButton>("btnDelete")->setUp(app("OL_Btn_DeleteData"), IconButton::Icon::Stop, [this] {
        askBeforeDeleting();
    });
    textField("txtLastUpdLabel").setText(app("OL_LastUpdate") + u':');
    showSettings();
    main.sprLoadScreen->hideLoading(TopBar::Mode::OnlyBack);
}

void OfflineConfScreen::screen_offlineconf_updatedata_fromsplash_init()
{
    // The splash can lead here before the application has started, in which case the theme is set
    // here.
    if (!main.appStarted)
        main.appTheme.switchTheme(Settings::themeNum);
    m_interface->setVisible(false);
    // No fade here: the process is shown at once, and requestPackage() is called directly rather
    // than through openProcess().
    m_process->setOpacity(1);
    main.sprLoadScreen->showLoading(LoadOverlay::Mode::Alternate, LoadOverlay::Bar::Kept);
    requestPackage(Job::Update);
}

// The interface

void OfflineConfScreen::showSettings()
{
    const bool hasData = main.localSetting("offlinedata").toBool();
    // Offline mode counts as on only when there is a copy: offlinemode true with offlinedata false
    // shows the switch off and the buttons disabled.
    const bool isOn = hasData && main.localSetting("offlinemode").toBool();
    m_switch->setSwitchedOn(isOn);
    for (auto* button : m_interface->findChildren<StandardIconButton*>())
        button->setButtonEnabled(isOn);

    const auto lastUpdate = QDateTime::fromMSecsSinceEpoch(main.localSetting("offlinelastupdate").toInteger());
    textField("txtLastUpd").setText(hasData ? Util::getFullHumanDateTime(lastUpdate) : "--");
    for (const char* name : {"txtLastUpdLabel", "txtLastUpd"})
        textField(name)->setOpacity(isOn ? 1 : 0.5);
}

void OfflineConfScreen::screen_offlineconf_enabled()
{
    // With a copy present this is a plain switch. Without one the switch goes back to off and a
    // full download starts; showSettings() turns it on after the result has been saved.
    if (main.localSetting("offlinedata").toBool())
        return saveOfflineMode(m_switch->switchedOn());
    m_switch->setSwitchedOn(false);
    openProcess(Job::FullDownload);
}

void OfflineConfScreen::askBeforeDeleting()
{
    const auto confirmed = [this] { main.sprLoadScreen->showLoadingDo(step(), [this] { deleteCopy(); }); };
    new MessageBoxOkCancel(app("OL_Msg_DataDeletion_Title"), app("OL_Msg_DataDeletion_Message"), confirmed, {},
                           app("COMMON_Yes"), app("COMMON_No"));
}

void OfflineConfScreen::deleteCopy()
{
    main.offlineDbClose();
    // The settings let go of the copy before any of it goes, so that they never claim one that is not whole, wherever
    // the deletion is cut short; a start removes what it left. Without "local" there is nothing to delete, and they
    // let go all the same.
    const bool hasCopy = QDir(Storage::directory()).exists(Settings::localRoot);
    main.forgetOfflineCopy(step(), [this, hasCopy](bool written) {
        // If the settings could not be written, the removal is not started and the files stay
        // where they are.
        if (!written)
            return showDeleted(false);
        runInBackground(step(), OfflineFiles::remove,
                        [this, hasCopy](bool removed) { showDeleted(hasCopy && removed); });
    });
}

void OfflineConfScreen::showDeleted(bool deleted)
{
    showSettings();
    main.sprLoadScreen->hideLoading(TopBar::Mode::OnlyBack);
    if (!deleted)
        showWriteError();
}

void OfflineConfScreen::saveOfflineMode(bool isOn)
{
    // The callback speaks up on failure only; the view is redrawn as soon as the call returns.
    main.saveOfflineMode({{"offlinemode", isOn}}, this, [this](bool written) {
        if (!written)
            showWriteError();
    });
    showSettings();
}

// The process

void OfflineConfScreen::openProcess(Job job)
{
    main.sprTopBar->showUI(TopBar::Mode::Loading);
    m_interface->setVisible(false);
    showProcess("act_start", {});
    // The request waits for the fade to end, so an answer cannot arrive while the process is still
    // fading in.
    Tween(m_process, processFadeTime).to("opacity", 1).ownedBy(step()).start([this, job] { requestPackage(job); });
}

void OfflineConfScreen::requestPackage(Job job)
{
    // Recorded before the request, since a failed request already reads it in
    // screen_offlineconf_ioerror().
    m_job = job;
    showProcess("act_process1", "OL_Info_Processing");
    const FormFields request = job == Job::Update
                                   ? OfflineCopy::updateRequest(toNumber(main.localSetting("offlinelastupdate")))
                                   : OfflineCopy::fullRequest();
    main.jsonClient.loadServerData(
        request, step(), [this](const QJsonObject& package) { screen_offlineconf_fulldownload_msg(package); });
}

void OfflineConfScreen::screen_offlineconf_fulldownload_msg(const QJsonObject& package)
{
    // Serves both jobs. The package is kept because the download, the file deletion and the saved
    // language are read from it later.
    m_package = package;
    screen_offlineconf_msg_interface(TopBar::Mode::NoButtons);
    const QString size = toText(package["downloadSize"]);
    if (!package["success"].toBool())
        return showGenerationError(OfflineCopy::errorCode(package));
    // Checked before the offer is made, so nobody agrees to a download that has no room.
    if (!OfflineCopy::hasRoomFor(package))
        return showOutcome("OL_Msg_FullDownload_Title", app("SPL_Msg_Space") + " (" + size + u')');

    const QString offer = app(m_job == Job::Update ? "OL_Msg_DataUpdate_Message" : "OL_Msg_FullDownload_Message");
    // Declining goes through end() as well, so a refused full download fades back to the settings.
    new MessageBoxOkCancel(
        app("OL_Msg_FullDownload_Title"), replaceValues(offer, {size}),
        [this] { main.sprLoadScreen->showLoadingDo(step(), [this] { download(); }); }, [this] { end(); },
        app("SPL_Btn_Continue"), app("PUB_Btn_Cancel"));
}

void OfflineConfScreen::download()
{
    // The download can replace the data base file, so it is closed before any file arrives.
    main.offlineDbClose();
    main.sprLoadScreen->hideLoading(TopBar::Mode::Loading);
    // An update brings a whole copy up to date: it cannot make one of what is left of a copy, nor may it take the data
    // base away without bringing another.
    if (m_job == Job::Update
        && (!OfflineFiles::hasDataBase() || OfflineCopy::obsoleteFiles(m_package).contains(OfflineFiles::dataBase())))
        return screen_offlineconf_ioerror("ACT_Msg_DownloadError_Title", "SPL_Msg_DownloadError");
    // A package that reports success but lists no files is treated as a failed generation, with a
    // code of its own.
    const QStringList paths = texts(m_package.value("downloadList"));
    if (paths.isEmpty()) {
        screen_offlineconf_msg_interface(TopBar::Mode::NoButtons);
        return showGenerationError("w4t");
    }

    showProcess("act_process2", "OL_Info_Downloading");
    auto* progress = part<ProgressBar>("mcProgress");
    auto* downloader =
        new AssetDownloader(paths, Settings::serverUrl, AssetDownloader::Layout::FullPath, main.runtime, step());
    connect(downloader, &AssetDownloader::progressed, progress, &ProgressBar::setProgress);
    connect(downloader, &AssetDownloader::failed, this,
            [this] { screen_offlineconf_ioerror("ACT_Msg_DownloadError_Title", "SPL_Msg_DownloadError"); });
    // The two jobs part here: a full download still has its texts to write, an update its obsolete
    // files to delete.
    connect(downloader, &AssetDownloader::downloadComplete, this,
            m_job == Job::Update ? &OfflineConfScreen::screen_offlineconf_updatedata_complete
                                 : &OfflineConfScreen::screen_offlineconf_fulldownload_complete);
    downloader->start();
}

void OfflineConfScreen::screen_offlineconf_fulldownload_complete()
{
    // Comes before the settings are saved, so a copy without its texts is not recorded as present.
    if (!OfflineCopy::writeContentTexts(m_package))
        return screen_offlineconf_ioerror("ACT_Msg_DownloadError_Title", "SPL_Msg_DownloadError");
    saveResult({{"offlinemode", true}, {"offlinedata", true}}, "OL_Msg_DownloadOk_Message");
    Settings::offlineMode = true;
}

void OfflineConfScreen::screen_offlineconf_updatedata_complete()
{
    // Only now that every file has arrived, and before the update is recorded: one that is cut short is made again.
    const auto deleteObsolete = [files = OfflineCopy::obsoleteFiles(m_package)] {
        // The predicate does the deleting, and the count is ignored below: a file that cannot be
        // removed does not hold up the update. The list was worked out in the capture, so the
        // background work does not read m_package.
        return std::ranges::count_if(files, [](const QString& file) { return QFile::remove(file); });
    };
    runInBackground(step(), deleteObsolete, [this](auto) {
        Util::downVersionUpdate(main.descriptor.version);
        saveResult({}, "OL_Msg_DataUpdate_DownloadOk");
    });
}

void OfflineConfScreen::saveResult(QJsonObject changes, const QString& messageKey)
{
    // The next update asks for changes since this moment, so it moves forward only when a job has
    // got this far. An update adds just this time and the language, not the on and off flags.
    changes["offlinelastupdate"] = Clock::now().toMSecsSinceEpoch();
    changes["offlinebaselanguage"] = m_package.value("baseLanguage");
    main.updateSettings(changes, step(), [this, messageKey](bool written) {
        showSettings();
        if (!written)
            return showWriteError();
        screen_offlineconf_msg_interface(TopBar::Mode::NoButtons);
        showOutcome("OL_Msg_DownloadOk_Title", app(messageKey));
    });
}

void OfflineConfScreen::end()
{
    // Reached after success, failure and refusal alike, with the data base closed before the
    // restart.
    if (m_job == Job::Update) {
        return main.sprLoadScreen->showLoadingDo(step(), [this] {
            main.offlineDbClose();
            main.startApplication();
        });
    }
    Tween(m_process, processFadeTime).to("opacity", 0).ownedBy(step()).start([this] {
        // From here isAtRest() is true, and message boxes return to the settings without calling
        // end().
        m_interface->setVisible(true);
        screen_offlineconf_msg_interface(TopBar::Mode::OnlyBack);
    });
}

// Messages

void OfflineConfScreen::showProcess(const QString& label, const QString& textKey)
{
    m_process->setLabel(label);
    textField("txtInfo").setText(app(textKey));
}

void OfflineConfScreen::screen_offlineconf_msg_interface(TopBar::Mode bar)
{
    showProcess({}, {});
    main.sprTopBar->showWithTitle(bar);
}

void OfflineConfScreen::screen_offlineconf_ioerror(const QString& titleKey, const QString& messageKey)
{
    // A failed full download can be left through the back button; an update gets no buttons, since
    // its box leads to a restart.
    screen_offlineconf_msg_interface(m_job == Job::Update ? TopBar::Mode::NoButtons : TopBar::Mode::OnlyBack);
    showOutcome(titleKey, app(messageKey));
}

void OfflineConfScreen::showOutcome(const QString& titleKey, const QString& message)
{
    new MessageBox(
        app(titleKey), message,
        [this] {
            // A visible interface means the message belongs to a switch or a deletion, and just
            // the top bar needs restoring. Otherwise a process has ended, and end() closes it.
            if (m_interface->isVisible())
                screen_offlineconf_msg_interface(TopBar::Mode::OnlyBack);
            else
                end();
        },
        app("PUB_Btn_Ok"));
}

void OfflineConfScreen::showGenerationError(const QString& code)
{
    showOutcome("OL_Msg_GenError_Title", replaceValues(app("OL_Msg_GenError_Message"), {code}));
}

void OfflineConfScreen::showWriteError()
{
    screen_offlineconf_msg_interface(TopBar::Mode::NoButtons);
    showOutcome("OL_Msg_WriteError_Title", app("OL_Msg_WriteError_Message"));
}

} // namespace tarvex
