#include "config/FontSizes.h"

#include "config/LooseValue.h"

#include <QJsonObject>

namespace tarvex {

namespace {

/// A text larger than the screen shows nothing and costs gigabytes to rasterise.
constexpr int largestSize = 400;

} // namespace

FontSizeBlock::FontSizeBlock(std::initializer_list<std::pair<QString, int>> defaults)
    : m_sizes(defaults)
{}

int FontSizeBlock::operator[](const QString& field) const
{
    Q_ASSERT_X(m_sizes.contains(field), "FontSizeBlock", qPrintable(field));
    return m_sizes.value(field);
}

void FontSizeBlock::replace(const QJsonValue& fonts)
{
    QHash<QString, int> sizes = m_sizes;
    for (auto [field, size] : sizes.asKeyValueRange()) {
        size = toInt(fonts[field]);
        if (size <= 0 || size > largestSize)
            return;
    }
    m_sizes = sizes;
}

} // namespace tarvex
