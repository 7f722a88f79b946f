#include "controls/scrolling/InteractiveScroller.h"

#include <cmath>

namespace tarvex {

namespace {

// What is left of the speed after a frame, gliding and under the finger.
constexpr double DECAY = 0.8;
constexpr double MOUSE_DOWN_DECAY = 0.5;
/// The share of each step of the finger that is added to the speed.
constexpr double SPEED_SPRINGNESS = 0.5;
/// The share of the overshoot that is pulled back in a frame.
constexpr double BOUNCING_SPRINGNESS = 0.3;

/// A finger whose steps all stay below this is tapping.
constexpr double tapThreshold = 3;
constexpr double negligible = 0.0001;

} // namespace

InteractiveScroller::InteractiveScroller(Clip* canvas, Clip* content)
    : QObject(content)
    , m_canvas(canvas)
    , m_content(content)
{
    takePressesOf(canvas);
}

void InteractiveScroller::takePressesOf(Clip* clip)
{
    // The clip may move with the content, so its own coordinates do not tell how the finger moves.
    const auto yOnCanvas = [this, clip](QPointF finger) { return clip->mapToItem(m_canvas, finger).y(); };
    clip->setTouchable(true);
    listen(clip, &Clip::pressed, this, [=, this](QPointF finger) { press(yOnCanvas(finger)); });
    listen(clip, &Clip::dragged, this, [=, this](QPointF finger) { move(yOnCanvas(finger)); });
    listen(clip, &Clip::released, this, [this] { m_press.reset(); });
}

void InteractiveScroller::press(double fingerY)
{
    if (m_press)
        return;
    m_press = {m_content->y(), fingerY, fingerY};
    m_action = true;
    if (!m_frames.isActive())
        m_frames = Clock::everyFrame(this, [this] { tick(); });
    emit pressed();
}

void InteractiveScroller::move(double fingerY)
{
    if (!m_press)
        return;
    const double step = fingerY - std::exchange(m_press->lastY, fingerY);
    if (std::abs(step) < tapThreshold) {
        m_velocity = 0;
        return;
    }
    m_velocity += step * SPEED_SPRINGNESS;
    m_action = false;
    m_content->setY(m_press->contentY + fingerY - m_press->firstY);
}

void InteractiveScroller::tick()
{
    m_velocity *= m_press ? MOUSE_DOWN_DECAY : DECAY;
    if (m_press)
        return;
    if (std::abs(m_velocity) < negligible)
        m_velocity = 0;
    const bool atRest = m_velocity == 0 && std::abs(overshoot()) < negligible;
    m_content->setY(m_content->y() + m_velocity + overshoot() * (atRest ? 1 : BOUNCING_SPRINGNESS));
    if (atRest)
        m_frames.cancel();
}

double InteractiveScroller::overshoot() const
{
    const double lowest = std::min(0.0, m_canvas->height() - m_content->height());
    return std::clamp(m_content->y(), lowest, 0.0) - m_content->y();
}

} // namespace tarvex
