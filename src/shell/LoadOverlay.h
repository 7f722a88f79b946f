#pragma once

#include "shell/TopBar.h"

namespace tarvex {

/// The layer that tells the guest to wait, and keeps every press from what lies below it.
class LoadOverlay : public Clip {
    Q_OBJECT

public:
    enum class Mode {
        /// Covers the screen with the theme's background.
        Opaque = 0,
        /// The screen stays visible, and the spinner has a backing.
        Backed = 1,
        /// Covers the screen with black, or with a picture.
        Alternate = 2,
        /// The screen stays visible under a bare spinner.
        Bare = 3,
    };
    /// Whether the top bar goes into its loading mode as the overlay appears.
    enum class Bar { Loading, Kept };
    enum class ErrorIcon { None = 0, Network = 1, Read = 3 };

    explicit LoadOverlay(Main& main);

    bool isShown() const { return isVisible(); }

    void showLoading(Mode mode = Mode::Opaque, Bar bar = Bar::Loading);
    /// When the overlay was shown, the top bar takes the mode \a uiAfter and Main::titleBarText. Without a mode it is
    /// left as it is.
    void hideLoading(std::optional<TopBar::Mode> uiAfter = TopBar::Mode::Normal);

    /// Shows the overlay and runs \a task ten frames later, in place of a task that is still waiting. When the overlay
    /// is shown already, the task runs before this returns. \a picture is the background of Mode::Alternate.
    void showLoadingDo(QObject* owner, Callback task, Mode mode = Mode::Opaque, Bar bar = Bar::Loading,
                       const QImage& picture = {});

    /// In place of the spinner.
    void showErrorIcon(ErrorIcon icon);

    /// Lightens a colour that would not show.
    void setSpinnerColor(Rgb color);

private:
    void resetSpinnerColor();

    Main& m_main;
    Timer m_pendingTask;
};

} // namespace tarvex
