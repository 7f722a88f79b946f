#pragma once

#include "base/Clock.h"
#include "display/Picture.h"

namespace tarvex {

class Main;

/// Animates the change of screens with two still pictures on the GPU layer, while the screen itself is hidden.
class ScreenTransitions {
public:
    enum class Style {
        SlideForward,
        SlideBack,
        /// The arriving screen grows out of black.
        ZoomIn,
        /// The leaving screen grows and fades.
        ZoomOut,
    };
    enum class GpuLayer { Included, LeftOut };

    explicit ScreenTransitions(Main& main);

    /// Takes the leaving picture: the current screen without top bar, overlay and pop-ups. With \a then, once the frame
    /// in the making is on the screen, and \a then runs in the turn after; the screen may not change meanwhile, so
    /// that it cannot be pressed, and switches wait.
    void captureFromScreen(GpuLayer gpuLayer = GpuLayer::Included, Callback then = {});
    /// A leaving picture is to be taken, and what is to follow it waits.
    bool isHolding() const { return m_hold; }
    /// Runs \a call at once or, while a leaving picture is to be taken, after what waits for that.
    void afterHold(Callback call);
    void generateBlackFromScreen();
    /// A new clip in \a parent that covers the design area with the leaving picture.
    Clip* showLeavingPicture(Clip* parent) const;

    /// The slide that suits the guest's direction.
    Style slide() const;
    /// Animates from the leaving picture to the current screen. Takes the static picture away as it starts, and clears
    /// Main::goingBack before it calls \a completed.
    void showTransition(Style style, Callback completed = {}, GpuLayer gpuLayer = GpuLayer::Included);

    bool isRunning() const { return m_running; }
    /// Ends a running transition at once, without its callback.
    void stop();

private:
    QImage screenCapture(GpuLayer gpuLayer) const;
    /// The current screen, which the transition hides, as screenCapture() would take it were it shown.
    QImage captureHiddenScreen(GpuLayer gpuLayer) const;
    void animate(Style style, Clip* leaving, Clip* arriving, const Callback& completed);
    void showScreenAgain();

    Main& m_main;
    /// Null stands for black.
    QImage m_fromScreen;
    Live<Clip> m_pictures;
    Live<Clip> m_hold;
    Live<Clip> m_shield;
    /// While the arriving picture is yet to be taken.
    std::optional<PendingWork> m_arrivingPicture;
    QList<Callback> m_afterHold;
    bool m_running = false;
};

} // namespace tarvex
