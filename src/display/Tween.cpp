/*
 * Steps properties from their present values to their targets once a frame. The setters gather the
 * settings, and start() copies them into a frame callback, so the Tween itself may be a temporary.
 */
#include "display/Tween.h"

namespace tarvex {

Tween::Tween(QObject* target, Duration duration)
    : m_target(target)
    , m_owner(target)
    , m_duration(duration)
{}

Tween& Tween::to(const char* property, double value)
{
    Q_ASSERT_X(!m_target || m_target->property(property).isValid(), "Tween", property);
    m_tracks.append({property, value});
    return *this;
}

Tween& Tween::easing(QEasingCurve::Type type)
{
    m_easing = type;
    return *this;
}

Tween& Tween::delay(Duration delay)
{
    m_delay = delay;
    return *this;
}

Tween& Tween::ownedBy(QObject* owner)
{
    m_owner = owner;
    return *this;
}

Timer Tween::start(Callback completed)
{
    // Shared with the callback, which has to cancel the very timer that everyFrame() is yet to
    // return.
    const auto ticks = std::make_shared<Timer>();
    const Duration start = Clock::elapsed() + m_delay;
    *ticks = Clock::everyFrame(m_owner, [tween = *this, ticks, start, completed = std::move(completed)]() mutable {
        if (!tween.m_target) {
            ticks->cancel();
        } else if (tween.stepTo(Clock::elapsed() - start)) {
            ticks->cancel();
            if (completed)
                completed();
        }
    });
    return *ticks;
}

bool Tween::stepTo(Duration sinceStart)
{
    if (sinceStart < 0ms)
        return false;
    const bool isOver = sinceStart >= m_duration;
    // A zero duration is over at once and never divides. Halfway, at 325ms of 650ms, the curve is
    // given 0.5.
    const double progress = isOver ? 1 : m_easing.valueForProgress(1.0 * sinceStart / m_duration);
    QObject* target = m_target;
    for (Track& track : m_tracks) {
        // Read on the first step after the delay, then kept, so later steps do not build on their
        // own results.
        if (!track.from)
            track.from = target->property(track.property).toDouble();
        target->setProperty(track.property, std::lerp(*track.from, track.to, progress));
    }
    return isOver;
}

} // namespace tarvex
