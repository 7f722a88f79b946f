#pragma once

#include "shell/GenericScreen.h"

namespace tarvex {

class SwitchButton;

/// Where the staff switch offline mode on and off, and download, update and delete the local copy. It shows either
/// its interface or a process. An update, whatever its outcome, ends by starting the application anew.
class OfflineConfScreen : public GenericScreen {
    Q_OBJECT

public:
    OfflineConfScreen();

    WayBack wayBack(const QString& targetScreen) const override;
    bool handleRequestError(AppEvent error) override;
    bool isAtRest() const override;
    QString loadingTitle() const override;

private:
    enum class Job { FullDownload, Update };

    void close() override;

    void screen_offlineconf_options_init();
    void screen_offlineconf_updatedata_fromsplash_init();

    // The interface
    void showSettings();
    void screen_offlineconf_enabled();
    void askBeforeDeleting();
    void deleteCopy();
    /// With the write-error box when \a deleted is false.
    void showDeleted(bool deleted);
    void saveOfflineMode(bool isOn);

    // The process
    void openProcess(Job job);
    void requestPackage(Job job);
    void screen_offlineconf_fulldownload_msg(const QJsonObject& package);
    void download();
    void screen_offlineconf_fulldownload_complete();
    void screen_offlineconf_updatedata_complete();
    void saveResult(QJsonObject changes, const QString& messageKey);
    void end();

    // Messages
    void showProcess(const QString& label, const QString& textKey);
    void screen_offlineconf_msg_interface(TopBar::Mode bar);
    void screen_offlineconf_ioerror(const QString& titleKey, const QString& messageKey);
    void showOutcome(const QString& titleKey, const QString& message);
    void showGenerationError(const QString& code);
    void showWriteError();

    Clip* m_interface;
    Clip* m_process;
    SwitchButton* m_switch;
    Job m_job = Job::FullDownload;
    QJsonObject m_package;
};

} // namespace tarvex
