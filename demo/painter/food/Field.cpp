#include "painter/food/Field.h"

#include "painter/Canvas.h"
#include "painter/Random.h"

#include <algorithm>
#include <cmath>

namespace tarvex::paint::food {

namespace {

constexpr int cloudTileSize = 512;
constexpr int cloudCellSize = 16;

/// Worked out once and then only looked up, since every pixel of every shape asks for it.
Field makeCloudTile()
{
    Field tile({cloudTileSize, cloudTileSize});
    for (int y = 0; y < cloudTileSize; ++y) {
        for (int x = 0; x < cloudTileSize; ++x) {
            // Askew, so that the noise's lattice does not line up with the shapes.
            const QPointF at = QPointF(0.8 * x + 0.6 * y, 0.8 * y - 0.6 * x) / cloudCellSize;
            tile(x, y) = 1.5F * float(fractalNoise(at.x(), at.y(), 3));
        }
    }
    return tile;
}

} // namespace

Field::Field(QSize size)
    : m_width(size.width())
    , m_height(size.height())
    , m_values(m_width * m_height)
{}

Field Field::coverage(const QImage& mask)
{
    Field field(mask.size());
    for (int y = 0; y < field.m_height; ++y) {
        const uchar* row = mask.constScanLine(y);
        std::transform(row, row + field.m_width, &field(0, y), [](uchar alpha) { return alpha / 255.0f; });
    }
    return field;
}

Field Field::distanceInside() const
{
    Field distance = *this;
    for (float& value : distance.m_values)
        value = value < 1 ? value : m_width;

    // Two sweeps in opposite directions. The knight's moves keep a disc from turning into an octagon.
    const auto sweep = [&](int step) {
        const int row = step * m_width;
        const int first = 2 * m_width + 2;
        const int last = m_width * m_height - 1 - first;
        for (int count = 0; count <= last - first; ++count) {
            float* at = &distance.m_values[step > 0 ? first + count : last - count];
            if (*at < 1)
                continue;
            const float straight = std::min(at[-step], at[-row]);
            const float diagonal = std::min(at[-row - 1], at[-row + 1]);
            const float knight = std::min({at[-row - 2], at[-row + 2], at[-2 * row - 1], at[-2 * row + 1]});
            *at = std::min({*at, straight + 1, diagonal + 1.414f, knight + 2.236f});
        }
    };
    sweep(1);
    sweep(-1);
    return distance;
}

Field Field::blurred(double radius) const
{
    Field result = *this;
    blur(result.m_values, {m_width, m_height}, radius);
    return result;
}

float cloud(float x, float y)
{
    static const Field tile = makeCloudTile();
    // The tile repeats as its own mirror image, which leaves no seams.
    const auto fold = [](float position) {
        constexpr int last = cloudTileSize - 2;
        position = std::abs(position * cloudCellSize);
        return std::abs(position - float(int(position) / (2 * last) * 2 * last + last));
    };
    x = fold(x);
    y = fold(y);
    const int left = int(x);
    const int top = int(y);
    const auto along = [&](int row) { return tile(left, row) + (tile(left + 1, row) - tile(left, row)) * (x - left); };
    const float upper = along(top);
    return upper + (along(top + 1) - upper) * (y - top);
}

} // namespace tarvex::paint::food
