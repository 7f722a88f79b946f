#pragma once

#include "offline/jsongen/ListEntries.h"

namespace tarvex {

/// The "items" of a list answer: a row with field values, prices, thumbnail and marks for each of \a entries.
QJsonArray listRows(const ListRequest& list, const FilterFields& filters, ListEntries entries);

} // namespace tarvex
