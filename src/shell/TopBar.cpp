/*
 * Fills the top bar's title and buttons from its mode and turns presses into calls on Main. The
 * stored mode decides both what the buttons show and what a press does, so a new mode needs its
 * case in showUI() and its meaning in both click handlers. A change of skin goes through
 * applyTheme(), which leaves the buttons hidden until showUI() is next called.
 */
#include "shell/TopBar.h"

#include "config/UIStrings.h"
#include "display/Tween.h"
#include "shell/GenericPopUp.h"
#include "shell/GenericScreen.h"

namespace tarvex {

using UIStrings::app;
using UIStrings::loc;

TopBar::TopBar(Main& main)
    : Clip(main.stage.displayListContainer())
    , m_main(main)
{
    setObjectName("sprTopBar");
    setVisible(false);
    setTouchable(true);
    applyTheme();
}

TopBar::Mode TopBar::modeFor(AppEvent error)
{
    switch (error) {
    case AppEvent::JSON_LOAD_ERROR:
        return Mode::JsonLoadError;
    case AppEvent::JSON_PARSE_ERROR:
        return Mode::JsonParseError;
    case AppEvent::OFFLINE_DATABASE_ERROR:
        return Mode::OfflineDatabaseError;
    }
    Q_UNREACHABLE();
}

void TopBar::showUI(Mode mode)
{
    if (m_main.isLeaving())
        return;
    // Stored before the buttons are set, because setButtons() picks their frame by m_mode.
    m_mode = mode;
    const auto showError = [this](const QString& title, LoadOverlay::ErrorIcon icon) {
        setButtons(loc("PUB_Btn_Home"), loc("PUB_Btn_Retry"));
        setTitleText(title);
        m_main.sprLoadScreen->showErrorIcon(icon);
    };

    switch (mode) {
    // The title comes from the screen, and the buttons are then hidden as in the next case.
    case Mode::Loading:
        setTitleText(m_main.currentScreen->loadingTitle());
        [[fallthrough]];
    case Mode::NoButtons:
        setButtons({}, {});
        break;
    case Mode::NoBack:
        setButtons({}, loc("PUB_Btn_Home"));
        break;
    case Mode::Normal:
        setButtons(loc("PUB_Btn_GoBack"), loc("PUB_Btn_Home"));
        break;
    case Mode::OnlyBack:
    case Mode::Error:
        setButtons(app("PUB_Btn_GoBack"), {});
        break;
    case Mode::JsonLoadError:
        showError(loc("PUB_Bar_NetworkErrorMsg"), LoadOverlay::ErrorIcon::Network);
        break;
    case Mode::JsonParseError:
        showError(loc("PUB_Bar_ParseErrorMsg"), LoadOverlay::ErrorIcon::Read);
        break;
    case Mode::OfflineDatabaseError:
        showError(loc("PUB_Bar_ParseErrorMsg") + " (offline)", LoadOverlay::ErrorIcon::Read);
        break;
    }
    setVisible(true);
    showOnTop();
}

void TopBar::showWithTitle(Mode mode)
{
    if (m_main.isLeaving())
        return;
    showUI(mode);
    setTitleText(m_main.titleBarText);
}

void TopBar::showWithAnimation(Callback completed)
{
    // With transitions off the bar is neither shown nor given a title here; the callback alone
    // runs.
    if (!Settings::enableTransitions) {
        if (completed)
            completed();
        return;
    }
    // An earlier slide is cancelled first, as stopSlideIn() puts y back to 0 and would undo the
    // start position.
    stopSlideIn();
    setY(-Settings::topBarHeight);
    showWithTitle(Mode::NoButtons);
    m_slideIn = Tween(this, Settings::topBarAnimationTime).to("y", 0).easing(Ease::Out).start(std::move(completed));
}

void TopBar::stopSlideIn()
{
    m_slideIn.cancel();
    setY(0);
}

void TopBar::applyTheme()
{
    setThemedSkin("TopBar");
    setButtons({}, {});
    part("btnBack")->onPress(this, [this] { click_btnBack(); });
    part("btnRight")->onPress(this, [this] { click_btnRight(); });
}

void TopBar::setTitleText(const QString& text)
{
    textField("txtBarTitle").setText(text);
}

void TopBar::setBackgroundColor(Rgb color)
{
    part("mcTopBarBkg")->setColor(color);
}

void TopBar::click_btnBack()
{
    // In these modes the left button reads Home, not Back. The test goes by order, so the request
    // errors must stay last in the enum.
    if (showsRequestError()) {
        m_main.sprLoadScreen->hideLoading();
        return m_main.goHome(LoadOverlay::Mode::Alternate);
    }
    if (m_mode == Mode::Error)
        m_main.sprLoadScreen->showErrorIcon(LoadOverlay::ErrorIcon::None);
    else if (m_mode != Mode::Normal && m_mode != Mode::OnlyBack)
        return;

    // Once the application has started, an open message box goes first, then the number pad; the
    // history moves only when neither took the press.
    if (m_main.messageBox && m_main.appStarted)
        m_main.messageBox->closeBox();
    else if (!m_main.currentScreen->closeNumPad())
        m_main.goBackInHistory();
}

void TopBar::click_btnRight()
{
    if (showsRequestError()) {
        m_main.sprLoadScreen->showErrorIcon(LoadOverlay::ErrorIcon::None);
        if (m_main.jsonClient.canRetry()) {
            // Loading is shown before the request goes out again, so that a new error can replace
            // it.
            showUI(Mode::Loading);
            return m_main.jsonClient.retry();
        }
        // The guest has gone on without the answer, as by closing the list that wanted another page.
        showWithTitle(Mode::Normal);
    } else if (m_mode == Mode::Normal || m_mode == Mode::NoBack) {
        if (m_main.messageBox)
            m_main.messageBox->dismiss();
        m_main.goHome(LoadOverlay::Mode::Opaque);
    }
}

void TopBar::setButtons(const std::optional<QString>& back, const std::optional<QString>& right)
{
    for (const auto& [button, text] : {std::pair(part("btnBack"), back), std::pair(part("btnRight"), right)}) {
        // No value hides the button, whereas an empty text would still show it.
        button->setVisible(text.has_value());
        button->setFrame(showsRequestError() ? 2 : 1);
        if (text)
            button->textField("txtBtn").setText(*text);
    }
}

} // namespace tarvex
