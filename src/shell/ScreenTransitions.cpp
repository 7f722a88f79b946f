#include "shell/ScreenTransitions.h"

#include "display/Tween.h"
#include "shell/GenericScreen.h"

#include <QTimer>

#include <optional>

namespace tarvex {

namespace {

/// Longer than a frame takes on any device, and short enough not to be felt should none come.
constexpr auto frameLimit = 500ms;

/// Faint enough to change no pixel by more than a shade, and not so faint that the renderer leaves it out.
constexpr double firstDrawingOpacity = 0.004;

Picture* showStill(QImage image, Clip* parent)
{
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_RGB32);
        image.fill(Qt::black);
    }
    auto* still = new Picture(parent);
    still->setSize(Settings::appResolution);
    still->setScaling(Scaling::Stretch);
    still->setImage(image);
    // Whatever lies below cannot be seen, and so must not be pressed.
    still->setTouchable(true);
    return still;
}

/// Takes the presses meant for the screen under \a parent, as its static picture would; the bar and the overlay lie
/// above it.
Clip* shieldScreen(Clip* parent, const QString& name)
{
    auto* shield = new Clip(parent);
    shield->setObjectName(name);
    shield->setSize(Settings::appResolution);
    shield->setZ(GenericScreen::level + 1);
    shield->setTouchable(true);
    return shield;
}

} // namespace

ScreenTransitions::ScreenTransitions(Main& main)
    : m_main(main)
{}

void ScreenTransitions::captureFromScreen(GpuLayer gpuLayer, Callback then)
{
    if (then && isHolding())
        return afterHold([=, this] { captureFromScreen(gpuLayer, then); });
    stop();
    const GpuLayer taken = Settings::enableTransitions ? gpuLayer : GpuLayer::LeftOut;
    if (!then) {
        m_fromScreen = screenCapture(taken);
        return;
    }

    // Taking the picture waits while the render thread draws a frame. Taken when the frame in the making is done, it
    // does not wait for that one as well, and the next screen is built in a turn of its own. The guest cannot press
    // the screen meanwhile, as under the static picture; the bar and the overlay stay pressable, and switch later.
    Clip* hold = shieldScreen(m_main.stage.displayListContainer(), "hold");
    m_hold = hold;
    // Ended by hand, as copies of these functions outlive the wait in timers that have yet to go.
    const auto work = std::make_shared<std::optional<PendingWork>>(std::in_place);
    const auto release = [this, hold, then, work] {
        if (!isOpen(hold))
            return;
        work->reset();
        destroyDisplayObject(hold);
        then();
        while (!isHolding() && !m_afterHold.isEmpty())
            m_afterHold.takeFirst()();
    };
    const auto take = [this, hold, taken, release, waiting = std::make_shared<bool>(true)] {
        if (!isOpen(hold) || !std::exchange(*waiting, false))
            return;
        m_fromScreen = screenCapture(taken);
        QTimer::singleShot(0ms, hold, release);
    };
    m_main.stage.afterNextFrame(hold, take);
    QTimer::singleShot(frameLimit, hold, take);
}

void ScreenTransitions::afterHold(Callback call)
{
    if (isHolding())
        m_afterHold.append(std::move(call));
    else
        call();
}

void ScreenTransitions::generateBlackFromScreen()
{
    m_fromScreen = {};
}

Clip* ScreenTransitions::showLeavingPicture(Clip* parent) const
{
    return showStill(m_fromScreen, parent);
}

ScreenTransitions::Style ScreenTransitions::slide() const
{
    return m_main.goingBack ? Style::SlideBack : Style::SlideForward;
}

void ScreenTransitions::showTransition(Style style, Callback completed, GpuLayer gpuLayer)
{
    if (m_main.isLeaving())
        return;
    stop();
    if (!Settings::enableTransitions) {
        m_main.goingBack = false;
        m_main.removeCanvas();
        if (completed)
            completed();
        return;
    }

    if (style == Style::ZoomIn)
        generateBlackFromScreen();

    m_pictures = new Clip(m_main.stage.gpuLayer());
    m_pictures->setObjectName("transition");
    m_pictures->setSize(Settings::appResolution);
    m_pictures->setTouchable(true);
    m_pictures->setZ(1);
    Picture* arriving = showStill({}, m_pictures);
    Clip* leaving = showLeavingPicture(m_pictures);
    // The arriving screen is drawn once, too faint to be seen, in the frame that its picture waits for. What a first
    // drawing costs (textures, glyphs, shaders) is then the render thread's work in that frame, not the interface's
    // inside the picture. Meanwhile a shield takes the presses that are meant for the still.
    m_main.currentScreen->setOpacity(firstDrawingOpacity);
    m_shield = shieldScreen(m_main.stage.displayListContainer(), "shield");
    m_running = true;
    // Nothing shows the arriving picture before the animation starts, so it is taken in a turn of its own, once the
    // frame that draws the faint screen is done: the interface does not wait for two frames, a picture and the
    // building of a screen at once.
    m_arrivingPicture.emplace();
    const auto takeArriving = [=, this] {
        if (!std::exchange(m_arrivingPicture, std::nullopt))
            return;
        destroyDisplayObject(m_shield);
        m_main.currentScreen->setOpacity(1);
        arriving->setImage(captureHiddenScreen(gpuLayer));
    };
    m_main.stage.afterNextFrame(m_pictures, whileOpen(m_pictures, takeArriving));

    Clock::after(2 * Settings::animationStartDelay, m_pictures, [=, this, completed = std::move(completed)] {
        takeArriving();
        m_main.removeCanvas();
        animate(style, leaving, arriving, [this, completed] {
            showScreenAgain();
            m_pictures->setZ(-1);
            m_pictures->setEnabled(false);
            Clock::after(Settings::transitionDisposeDelay, m_pictures, [this] { m_pictures->dispose(); });
            if (completed)
                completed();
        });
    });
}

void ScreenTransitions::stop()
{
    if (m_running)
        showScreenAgain();
    m_arrivingPicture.reset();
    destroyDisplayObject(m_shield);
    destroyDisplayObject(m_pictures);
}

QImage ScreenTransitions::screenCapture(GpuLayer gpuLayer) const
{
    QList<QQuickItem*> leftOut = m_main.stage.displayListContainer()->childItems();
    leftOut.removeOne(m_main.currentScreen.get());
    if (m_pictures)
        leftOut.append(m_pictures.get());
    if (gpuLayer == GpuLayer::Included)
        return m_main.stage.capture(leftOut);
    return m_main.stage.capture(leftOut << m_main.stage.gpuLayer(), Settings::themeListBackgroundColor);
}

QImage ScreenTransitions::captureHiddenScreen(GpuLayer gpuLayer) const
{
    GenericScreen* screen = m_main.currentScreen.get();
    screen->setVisible(true);
    QImage picture = screenCapture(gpuLayer);
    screen->setVisible(false);
    return picture;
}

void ScreenTransitions::animate(Style style, Clip* leaving, Clip* arriving, const Callback& completed)
{
    const auto zoom = [&completed](Clip* still, double scale, double opacity) {
        still->setTransformOrigin(QQuickItem::Center);
        Tween(still, Settings::zoomTransitionAnimationTime)
            .to("scale", scale)
            .to("opacity", opacity)
            .easing(Ease::Out)
            .start(completed);
    };

    if (style == Style::ZoomIn) {
        arriving->bringToFront();
        arriving->setScale(0);
        arriving->setOpacity(0);
        zoom(arriving, 1, 1);
    } else if (style == Style::ZoomOut) {
        zoom(leaving, 2, 0);
    } else {
        const double distance = style == Style::SlideBack ? -arriving->width() : arriving->width();
        arriving->setX(distance);
        Tween(m_pictures, Settings::slideTransitionAnimationTime)
            .to("x", -distance)
            .easing(Ease::InOut)
            .start(completed);
    }
}

void ScreenTransitions::showScreenAgain()
{
    m_running = false;
    m_main.goingBack = false;
    if (m_main.currentScreen) {
        m_main.currentScreen->setOpacity(1);
        m_main.currentScreen->setVisible(m_main.currentScreen->isDisplayed());
    }
}

} // namespace tarvex
