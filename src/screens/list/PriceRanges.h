#pragma once

#include "base/ListFilters.h"

namespace tarvex {

/// The ranges between the price tiers of a "list" answer that its prices reach into, rising. Of several, the last is
/// open at the top.
QList<PriceRange> priceRangesOf(const QJsonObject& answer);

/// What the price filter calls each range. The "x" of \a currencyPattern stands for an amount.
QStringList priceCaptions(const QList<PriceRange>& ranges, const QString& currencyPattern);

} // namespace tarvex
