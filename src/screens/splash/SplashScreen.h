#pragma once

#include "controls/buttons/IconButtons.h"
#include "shell/GenericScreen.h"

namespace tarvex {

class ProgressBar;

/// The first screen of every run, with the version check and the asset download, and the maintenance options.
class SplashScreen : public GenericScreen {
    Q_OBJECT

public:
    SplashScreen();

    bool handleRequestError(AppEvent error) override;

private:
    void close() override;

    void screen_splash_starting_init();

    void screen_splash_version_init();
    void screen_splash_version_loaded(const QJsonObject& answer);

    void screen_splash_assets();
    void screen_splash_assets_fromver();
    void screen_splash_assets_init();
    void screen_splash_assets_load();
    void screen_splash_assets_loaded(const QJsonObject& answer);
    void screen_splash_assets_check();
    void screen_splash_assets_download();
    void screen_splash_assets_ioerror();
    void screen_splash_assets_complete();

    void screen_splash_options_init();
    void labelOfflineButton();

    /// Takes away the overlay, the top bar and everything but the logo.
    void clearView();
    /// Shows the bar, and no buttons.
    void showProgress(const QString& textKey);
    /// Shows the left and right buttons, and no bar.
    void showQuestion(const QString& text);
    /// Quits or, on iOS, where an application must not, waits for the user to leave and come back.
    void later(const QString& textKey, void (SplashScreen::*resume)());

    ProgressBar* m_progress;
    IconButton* m_left;
    IconButton* m_centre;
    IconButton* m_right;

    QJsonObject m_assetData;
    /// The stored assets are those of an older version.
    bool m_fromVerMode = false;
    bool m_retrying = false;
};

} // namespace tarvex
