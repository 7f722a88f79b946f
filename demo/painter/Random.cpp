/*
 * Produces repeatable pseudo-random numbers and smooth noise. The methods of Random draw through
 * unit, which advances the state, so adding or reordering draws changes the results that follow.
 * The noise functions keep no state: they hash the corners of a lattice together with the seed and
 * ease between the values.
 */
#include "painter/Random.h"

#include <QtMath>

#include <cmath>
#include <numbers>

namespace tarvex::paint {

namespace {

double latticeValue(int x, int y, int seed)
{
    quint32 hash = quint32(x) * 0x8DA6B343U + quint32(y) * 0xD8163841U + quint32(seed) * 0xCB1AB31FU;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6DU;
    hash = (hash ^ (hash >> 12)) * 0x297A2D39U;
    return (hash ^ (hash >> 15)) * 0x1p-31 - 1;
}

} // namespace

Random::Random(quint64 seed)
    : m_state(seed)
{}

Random::Random(QStringView seed)
    : m_state(0)
{
    for (const QChar letter : seed)
        m_state = (m_state ^ letter.unicode()) * 0x100000001B3ULL;
}

double Random::unit()
{
    quint64 bits = m_state += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBULL;
    // The top 53 bits fit a double exactly, so rounding cannot produce 1.
    return double((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

double Random::between(double low, double high)
{
    return low + (high - low) * unit();
}

double Random::spread(double reach)
{
    // A statement of its own fixes which draw comes first, since C++ leaves the operands of a
    // subtraction unordered.
    const double first = unit();
    return (first - unit()) * reach;
}

int Random::below(int count)
{
    return int(unit() * count);
}

bool Random::chance(double probability)
{
    return unit() < probability;
}

QPointF Random::inRect(const QRectF& rect)
{
    return {between(rect.left(), rect.right()), between(rect.top(), rect.bottom())};
}

QPointF Random::inDisc(QPointF centre, double radius)
{
    const double angle = between(0, 2 * std::numbers::pi);
    // Without the root, half the points would fall within half the radius, which is only a quarter
    // of the area.
    return centre + QPointF(std::cos(angle), std::sin(angle)) * radius * std::sqrt(unit());
}

double noise(double x, double y, int seed)
{
    // Rounds down, not towards zero, so that -0.5 lies in column -1.
    const int column = qFloor(x);
    const int row = qFloor(y);
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const double across = ease(x - column);
    const auto along = [&](int line) {
        const double left = latticeValue(column, line, seed);
        return left + (latticeValue(column + 1, line, seed) - left) * across;
    };
    const double top = along(row);
    return top + (along(row + 1) - top) * ease(y - row);
}

double fractalNoise(double x, double y, int octaves, int seed)
{
    double sum = 0;
    double weight = 0.5;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * noise(x, y, seed + octave * 101);
        x *= 2.03;
        y *= 2.03;
        weight /= 2;
    }
    // Divides by the sum of the weights: three octaves give 0.5 + 0.25 + 0.125 = 0.875, when
    // `weight` has fallen to 0.0625. `octaves` must be at least 1.
    return sum / (1 - 2 * weight);
}

} // namespace tarvex::paint
