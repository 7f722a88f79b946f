#pragma once

#include <QPointF>
#include <QRectF>
#include <QStringView>

#include <iterator>

namespace tarvex::paint {

/// Chance that repeats: one seed gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(quint64 seed);
    explicit Random(QStringView seed);

    /// From 0 up to, but not including, 1.
    double unit();
    double between(double low, double high);
    /// Near 0 more often than not, and never further from it than `reach`.
    double spread(double reach);
    /// From 0 to `count` - 1.
    int below(int count);
    bool chance(double probability);
    QPointF inRect(const QRectF& rect);
    QPointF inDisc(QPointF centre, double radius);

    template <typename List>
    auto pick(const List& list)
    {
        return *std::next(std::begin(list), below(int(std::size(list))));
    }

private:
    quint64 m_state;
};

/// Smooth noise from -1 to 1, with features about one unit apart.
double noise(double x, double y, int seed = 0);

/// Noise with `octaves` ever finer layers, as in clouds, ridges and stone.
double fractalNoise(double x, double y, int octaves, int seed = 0);

} // namespace tarvex::paint
