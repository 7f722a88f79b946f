#pragma once

#include "shell/Main.h"

namespace tarvex {

/// How the guest is taken from a screen to the previous history entry.
struct WayBack {
    enum class Picture { None, Screen, Black };

    /// What stays on display meanwhile, for the previous screen's transition to start from.
    Picture picture = Picture::Screen;
    /// Without an overlay the entry is replayed at once.
    std::optional<LoadOverlay::Mode> overlay = LoadOverlay::Mode::Opaque;
};

/// The base of the screens. A screen is itself on the classic layer, and has gpuStage() on the layer below.
///
/// A step first prepares (requests, pictures) while the screen may still be hidden, then calls initScreen(), which
/// records it in the history, displays the screen and has the step built. A screen with several steps lists them with
/// addStep(); a screen with one overrides preinit() and init().
class GenericScreen : public Clip {
    Q_OBJECT

public:
    /// Screens lie below everything else on the classic layer.
    static constexpr int level = -2;

    /// Starts a step, or the screen's only one.
    void enter(const QString& step);
    /// Drops everything that step() owns.
    void endStep();
    /// Closes the screen, with whatever pop-up is open over it.
    void genericClose();

    bool isDisplayed() const { return m_displayed; }
    QString functionName() const { return m_functionName; }
    /// The screen's own part of the GPU layer. It is visible from the start and goes with the screen.
    Clip* gpuStage() const { return m_gpuStage; }

    /// The owner for the delays, tweens, loads and requests that lead a step on. It closes as soon as the guest presses
    /// Back or Home, and whenever the application switches to another screen or step.
    QObject* step() const { return m_step; }

    // Hooks for the shell

    /// The application switches to this screen while it is the current one.
    virtual void cleanUp() {}
    /// Runs before the picture for the way back is taken.
    virtual void aboutToGoBack() {}
    virtual WayBack wayBack(const QString& /*targetScreen*/) const { return {}; }
    /// False leaves the error to the top bar, which offers Home and Retry.
    virtual bool handleRequestError(AppEvent /*error*/) { return false; }
    /// Offers a press on Back to the screen. True when that closed a number pad.
    virtual bool closeNumPad() { return false; }
    /// False while the screen goes on by itself, not waiting for the guest: its choices come or go, or a download runs.
    /// Where the top bar offers no way back, the Back key then does nothing rather than quit the application.
    virtual bool isAtRest() const { return true; }
    virtual QString loadingTitle() const;

protected:
    enum class Recorded { Plain, WithBack };

    GenericScreen();

    /// A return step, which only leads to another step, needs no \a build.
    template <typename Base, typename Screen = Base>
    void addStep(const QString& name, void (Base::*prepare)(), void (Screen::*build)() = nullptr)
    {
        m_steps.insert(name, {prepare ? std::bind_front(prepare, static_cast<Base*>(this)) : Callback(),
                              build ? std::bind_front(build, static_cast<Screen*>(this)) : Callback()});
    }

    virtual void preinit();
    virtual void init();

    /// Records the current step, or the step \a name, displays the screen and calls init().
    void initScreen(const QString& name = {}, Recorded recorded = Recorded::Plain);
    /// All the preparation of a step that needs none.
    void showStep() { initScreen(); }
    /// Hides the overlay and gives the top bar \a mode with Main::titleBarText, whether the overlay was shown or not.
    void showBar(TopBar::Mode mode);

    Main& main;

private:
    struct Step {
        Callback prepare;
        Callback build;
    };

    void run(Callback Step::*operation);

    QHash<QString, Step> m_steps;
    QString m_functionName;
    Clip* m_gpuStage;
    QObject* m_step;
    bool m_displayed = false;
};

} // namespace tarvex
