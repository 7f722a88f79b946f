#pragma once

#include "base/AppEvent.h"
#include "base/Clock.h"
#include "display/Clip.h"

namespace tarvex {

class Main;

/// The strip across the top: a title between two buttons, which its mode shows, labels and gives their meaning.
class TopBar : public Clip {
    Q_OBJECT

public:
    enum class Mode {
        /// No buttons, and the screen's loading title.
        Loading,
        NoButtons,
        /// Home alone.
        NoBack,
        /// Back and Home.
        Normal,
        /// Back alone, in the interface language.
        OnlyBack,
        /// The same, and Back takes the overlay's error icon away.
        Error,
        // Home and Retry, with the error as the title.
        JsonLoadError,
        JsonParseError,
        OfflineDatabaseError,
    };

    explicit TopBar(Main& main);

    static Mode modeFor(AppEvent error);

    /// Also makes the bar visible and puts it on top.
    void showUI(Mode mode);
    /// The same, with Main::titleBarText as the title.
    void showWithTitle(Mode mode);
    Mode uiType() const { return m_mode; }
    void showOnTop() { bringToFront(); }

    /// Slides the bar in from above, without buttons and with Main::titleBarText.
    void showWithAnimation(Callback completed = {});
    /// Puts a bar that is sliding in into its place, without the callback.
    void stopSlideIn();

    void applyTheme();
    QString titleText() const { return textField("txtBarTitle").text(); }
    void setTitleText(const QString& text);
    void setBackgroundColor(Rgb color);

    bool backButtonVisible() const { return part("btnBack")->isVisible(); }
    bool topButtonsVisible() const { return backButtonVisible() && part("btnRight")->isVisible(); }

    void click_btnBack();

private:
    void click_btnRight();
    /// A button without a text is hidden.
    void setButtons(const std::optional<QString>& back, const std::optional<QString>& right);
    bool showsRequestError() const { return m_mode >= Mode::JsonLoadError; }

    Main& m_main;
    Mode m_mode = Mode::NoButtons;
    Timer m_slideIn;
};

} // namespace tarvex
