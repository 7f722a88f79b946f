/*
 * Moves the application from one screen to another: forwards, back through the history or home. A
 * switch ends the current step, may have the leaving screen's picture taken, then builds or reuses
 * a screen and enters it at the given step. Two states govern the order: while a picture is being
 * taken, switches are queued and run again afterwards, and while m_leaving is set, as the overlay
 * comes in, they are dropped. Going back and going home pass through leaveScreen(), which cancels
 * requests and stops transitions before the switch.
 */
#include "base/Runtime.h"
#include "display/Picture.h"
#include "shell/GenericScreen.h"
#include "shell/Main.h"

namespace tarvex {

void Main::switchToScreen(const QString& name, const QString& step, Snapshot snapshot)
{
    if (m_leaving)
        return;
    if (transitions.isHolding())
        return transitions.afterHold([=, this] { switchToScreen(name, step, snapshot); });
    transitions.stop();
    sprTopBar->stopSlideIn();
    if (!currentScreen)
        return enterScreen(name, step);

    currentScreen->endStep();
    const bool hold = snapshot == Snapshot::TakeAndHold || snapshot == Snapshot::KeepAndHold;
    // Runs at once or, after a capture, in a later turn, so m_leaving has to be looked at again.
    const auto enter = [this, name, step, hold] {
        if (m_leaving)
            return;
        if (hold)
            showStaticCanvas();
        enterScreen(name, step);
    };
    if ((snapshot == Snapshot::Take || snapshot == Snapshot::TakeAndHold) && name != Screens::Splash)
        transitions.captureFromScreen(ScreenTransitions::GpuLayer::Included, enter);
    else
        enter();
}

void Main::enterScreen(const QString& name, const QString& step)
{
    // A screen entered again under its own name is cleaned up and kept, not rebuilt; it only gets
    // the new step.
    if (currentScreen && currentScreen->objectName() == name) {
        currentScreen->cleanUp();
    } else {
        if (!m_screens.contains(name))
            qFatal("There is no screen %s", qPrintable(name));
        if (currentScreen)
            currentScreen->genericClose();
        currentScreen = m_screens[name]();
        // The next switch compares this name, and handleBack() knows the splash screen by it.
        currentScreen->setObjectName(name);
    }
    currentScreen->enter(step);
}

void Main::showStaticCanvas()
{
    // A canvas already standing keeps its picture; a second hold adds none.
    if (m_staticCanvas)
        return;
    m_staticCanvas = transitions.showLeavingPicture(stage.displayListContainer());
    m_staticCanvas->setObjectName("staticCanvas");
    m_staticCanvas->setZ(GenericScreen::level + 1);
    sprTopBar->showOnTop();
}

void Main::removeCanvas()
{
    destroyDisplayObject(m_staticCanvas);
}

void Main::addHistory(const HistoryEntry& entry)
{
    if (entry.screen != Screens::Video && !m_leaving)
        m_history.append(entry);
}

void Main::removeLastHistoryEntry()
{
    if (!m_history.isEmpty())
        m_history.removeLast();
}

void Main::resetHistory()
{
    m_history.clear();
}

void Main::goBackInHistory()
{
    if (transitions.isHolding())
        return transitions.afterHold([this] { goBackInHistory(); });
    if (m_history.size() < 2 || m_leaving)
        return;
    // From Home, Type, Detail this drops Detail, and the next line takes Type as the target,
    // leaving Home alone.
    m_history.removeLast();
    // The replayed step records itself again.
    const HistoryEntry target = m_history.takeLast();

    currentScreen->aboutToGoBack();
    const auto [picture, overlay] = currentScreen->wayBack(target.screen);
    const auto leave = [this, target, overlay] {
        leaveScreen(overlay, [this, target] {
            goingBack = true;
            switchToScreen(target.screen, target.step, Snapshot::Keep);
        });
    };
    if (picture == WayBack::Picture::None || target.screen == Screens::Splash)
        return leave();
    // Nothing of the screen may run while its picture is drawn.
    jsonClient.cancel();
    currentScreen->endStep();
    const auto hold = [this, leave] {
        if (m_leaving)
            return;
        showStaticCanvas();
        leave();
    };
    // Black needs no capture, so the way back goes on in this same turn.
    if (picture == WayBack::Picture::Black) {
        transitions.generateBlackFromScreen();
        hold();
    } else {
        transitions.captureFromScreen(ScreenTransitions::GpuLayer::Included, hold);
    }
}

void Main::goHome(LoadOverlay::Mode mode)
{
    if (transitions.isHolding())
        return transitions.afterHold([this, mode] { goHome(mode); });
    for (Clip* list : {searchBevList.get(), primaryBevList.get(), menuList.get()})
        destroyDisplayObject(list);
    leaveScreen(mode, [this] { switchToScreen(Screens::Home, {}, Snapshot::Keep); });
}

void Main::parkKeptLists(GenericScreen* screen)
{
    // A list found at any depth inside the screen moves to m_parkedLists, so that it does not go
    // down with the screen. goHome() destroys all three, parked or not.
    for (Clip* list : {primaryBevList.get(), searchBevList.get(), menuList.get()}) {
        if (list && screen->findChildren<Clip*>().contains(list))
            m_parkedLists->addChild(list);
    }
}

void Main::leaveScreen(std::optional<LoadOverlay::Mode> overlay, const Callback& leave)
{
    if (m_leaving)
        return;
    jsonClient.cancel();
    // This must come before goBackInHistory() sets goingBack in its callback, as stopping a
    // running transition clears that flag.
    transitions.stop();
    currentScreen->endStep();
    // With no overlay wanted, or one already up, there is nothing to wait for.
    if (!overlay || sprLoadScreen->isShown()) {
        if (overlay)
            sprLoadScreen->showLoading(*overlay);
        return leave();
    }
    sprLoadScreen->showLoadingDo(
        this,
        [this, leave] {
            // Cleared first, since switchToScreen() returns at once while it is set.
            m_leaving = false;
            leave();
        },
        *overlay);
    m_leaving = true;
}

void Main::errorHandler(AppEvent error)
{
    // The screen may deal with the error itself; only what it declines reaches the bar.
    if (!m_leaving && !currentScreen->handleRequestError(error))
        sprTopBar->showUI(TopBar::modeFor(error));
}

bool Main::isAtRest() const
{
    // A request asked again, as by Retry, shows the bar in its loading mode until its answer comes.
    const bool loading = sprTopBar->isVisible() && sprTopBar->uiType() == TopBar::Mode::Loading;
    return !m_leaving && !transitions.isHolding() && !transitions.isRunning() && !loading && currentScreen->isAtRest();
}

void Main::handleBack()
{
    if (sprLoadScreen->isShown() || !currentScreen || currentScreen->objectName() == Screens::Splash)
        return;
    if (sprTopBar->backButtonVisible())
        return sprTopBar->click_btnBack();
    // While the application goes on by itself, the top bar hides Back for a moment only, and a guest who presses the
    // key then does not mean to leave.
    if (isAtRest())
        runtime.quit();
}

} // namespace tarvex
