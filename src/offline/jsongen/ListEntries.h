#pragma once

#include "base/ListFilters.h"
#include "offline/jsongen/FilterFields.h"

#include <span>

// The outline of a whole list. Its pages are slices of it, so together they are the list whatever their size.
namespace tarvex {

/// What ordering, searching and counting need of an item.
struct ListEntry {
    int id = 0;
    /// In the base language where the query language has none.
    QJsonValue name;
    /// The list price as it is shown.
    double price = 0;
};

using ListEntries = std::span<const ListEntry>;

/// The request's "price_from" and "price_to". Nothing when it has neither.
std::optional<PriceRange> requestedPriceRange(const FormFields& request);

/// The items that the request finds, in list order.
QList<ListEntry> readListEntries(const ListRequest& list, const FilterFields& filters);

/// The highest price, and the lowest that is not 0.
QJsonObject priceRangeOf(ListEntries entries);

enum class InitialsOrder { AsListed, ByName };

/// The letters under which the entries are found, each once.
QString initialsOf(ListEntries entries, InitialsOrder order);

} // namespace tarvex
