/*
 * Covers the screen with a spinner while work is under way, and starts that work. showLoading()
 * picks the background for the mode. showLoadingDo() does so too and then runs the task, at once
 * under an overlay that was already up, else after framesBeforeTask frames. hideLoading() takes
 * the overlay away again. While Main::isLeaving() holds, these three do nothing.
 */
#include "shell/LoadOverlay.h"

#include "display/Effects.h"
#include "shell/Main.h"

namespace tarvex {

namespace {

constexpr int framesBeforeTask = 10;

} // namespace

LoadOverlay::LoadOverlay(Main& main)
    : Clip(main.stage.displayListContainer())
    , m_main(main)
{
    setObjectName("sprLoadScreen");
    setVisible(false);
    setTouchable(true);
    setSkin("LoadOverlaySkin");
    resetSpinnerColor();
}

void LoadOverlay::showLoading(Mode mode, Bar bar)
{
    if (m_main.isLeaving())
        return;
    part("mcBkg")->setFrame(mode == Mode::Alternate ? 2 : 1);
    part("mcBkg")->setVisible(mode == Mode::Opaque || mode == Mode::Alternate);
    part<QQuickItem>("mcIconBkg")->setVisible(mode == Mode::Backed);
    // An overlay that is already up has taken the new background by now, but keeps its icon, and
    // the top bar keeps its mode.
    if (isShown())
        return;
    showErrorIcon(ErrorIcon::None);
    setVisible(true);
    bringToFront();
    if (bar == Bar::Loading)
        m_main.sprTopBar->showUI(TopBar::Mode::Loading);
}

void LoadOverlay::hideLoading(std::optional<TopBar::Mode> uiAfter)
{
    if (m_main.isLeaving())
        return;
    // Comes before the test below, so the picture is dropped even when the overlay is already
    // hidden.
    part<Picture>("mcBkgContainer")->setImage({});
    if (!isShown())
        return;
    if (uiAfter)
        m_main.sprTopBar->showWithTitle(*uiAfter);
    setVisible(false);
    m_main.sprTopBar->showOnTop();
}

void LoadOverlay::showLoadingDo(QObject* owner, Callback task, Mode mode, Bar bar, const QImage& picture)
{
    // A task handed over during a leave is dropped, not postponed.
    if (m_main.isLeaving())
        return;
    const bool wasShown = isShown();
    showLoading(mode, bar);
    if (mode == Mode::Alternate && !picture.isNull()) {
        part<Picture>("mcBkgContainer")->setImage(picture);
        m_main.sprTopBar->showOnTop();
    }
    if (wasShown)
        return task();
    m_pendingTask.cancel();
    m_pendingTask = Clock::afterFrames(framesBeforeTask, owner, std::move(task));
}

void LoadOverlay::showErrorIcon(ErrorIcon icon)
{
    part("mcLoadIcon")->setVisible(icon == ErrorIcon::None);
    part("mcErrorIcon")->setVisible(icon != ErrorIcon::None);
    part("mcErrorIcon")->setFrame(static_cast<int>(icon));
}

// A dark colour gains 0x37 (55) in each channel, so 0x101010 becomes 0x474747. With no channel
// above 200 the sum is at most 255 and cannot carry into the next channel.
void LoadOverlay::setSpinnerColor(Rgb color)
{
    // The second brand's own tint lies over the whole spinner.
    if (Settings::branding != Branding::TARVEX)
        return resetSpinnerColor();
    // No channel of so dark a colour is above 200.
    part("mcLoadSpinner")->setColor(determineColorBrightness(color) < 0.2 ? color + 0x373737 : color);
}

void LoadOverlay::resetSpinnerColor()
{
    part("mcLoadSpinner")->setColor(Settings::brandVars().mainCorporateColor);
}

} // namespace tarvex
