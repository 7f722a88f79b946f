#include "controls/scrolling/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace tarvex {

namespace {

// Speeds are pixels a tick.
constexpr double MOMENTUM_DEFAULT = 0.276;
constexpr double MOMENTUM_HASTE = 5.84;
constexpr double MOMENTUM_CHUNK = 20;
constexpr double slowestFling = 3;
constexpr double standstill = 0.1;
constexpr double resistance = 0.5;

// The thumb
constexpr double MARGINS = 2;
constexpr double MIN_INIT_HEIGHT = 35;
constexpr double MIN_HEIGHT = 5;
constexpr double SCRUNCH_FACTOR = 0.7;

int signOf(double value)
{
    return (value > 0) - (value < 0);
}

} // namespace

void ScrollAxis::setLengths(double item, double area)
{
    m_areaLength = area;
    m_end = std::min(area - item, 0.0);
    stop();
}

ScrollAxis::Thumb ScrollAxis::thumb() const
{
    if (!scrolls())
        return {};
    const double resting = std::max(m_areaLength * m_areaLength / (m_areaLength - m_end), MIN_INIT_HEIGHT);
    const double length = std::max(resting - std::abs(overshoot()) * SCRUNCH_FACTOR, MIN_HEIGHT);
    const double fraction = std::clamp(m_position / m_end, 0.0, 1.0);
    return {MARGINS + (m_areaLength - 2 * MARGINS - length) * fraction, length};
}

void ScrollAxis::stop()
{
    m_coasting = false;
    m_position -= overshoot();
}

void ScrollAxis::grab()
{
    stop();
    m_dragOrigin = m_position;
    m_lastMoves = {};
}

void ScrollAxis::drag(double distance)
{
    if (!scrolls())
        return;
    const double target = m_dragOrigin + distance - overshoot() * resistance;
    m_lastMoves = {m_lastMoves[1], target - m_position};
    m_position = target;
}

void ScrollAxis::release()
{
    m_speed = (m_lastMoves[0] + m_lastMoves[1]) / 2;
    if (std::abs(m_speed) < slowestFling)
        m_speed = 0;
    if (overshoot() != 0)
        m_speed /= 2;
    m_sign = signOf(m_speed);
    m_coasting = m_sign != 0 || overshoot() != 0;
}

void ScrollAxis::coast()
{
    if (!m_coasting)
        return;
    const int beyond = signOf(overshoot());
    if (m_speed * beyond > MOMENTUM_CHUNK)
        m_speed /= MOMENTUM_HASTE;
    m_speed -= beyond != 0 ? MOMENTUM_HASTE * beyond : MOMENTUM_DEFAULT * m_sign;
    m_position += m_speed;

    if (beyond == 0) {
        // Even the last, slow step can cross an end, from which the item must still come back.
        m_coasting = m_speed * m_sign > standstill || overshoot() != 0;
        return;
    }
    // An item that was flung back into the range coasts on in it. Any other lands on the end that it had passed.
    const double limit = beyond > 0 ? 0 : m_end;
    if (m_sign != -beyond && (m_position + m_speed - limit) * beyond < 0) {
        m_position = limit;
        m_coasting = false;
    }
}

double ScrollAxis::overshoot() const
{
    return m_position - std::clamp(m_position, m_end, 0.0);
}

} // namespace tarvex
