#pragma once

#include "base/ListFilters.h"
#include "shell/SelDataHeap.h"

// The guest's choices, put as the server reads them and as the guest does.
namespace tarvex {

/// Asks for the first page of the result list.
FormFields listQuery(const SelDataHeap& choices, bool glassList);

/// The stored list query, narrowed by the chosen filters or letter.
FormFields searchQuery(const SelDataHeap& choices, const QList<PriceRange>& priceRanges);

QString listTitle(const SelDataHeap& choices, bool glassList);

} // namespace tarvex
