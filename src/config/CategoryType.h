#pragma once

#include "config/LooseValue.h"

#include <QJsonObject>

namespace tarvex {

/// How a category's items are priced and counted: the "ct_typecode" of the answers. They may hold further codes.
enum class CategoryType { SinglePrice = 1, Spirits = 2, Wines = 3, UnitsWithoutMap = 4, Units = 5, FoodMenu = 99 };

/// The categories for which there are rules of their own: their "id" in the answers and requests.
namespace CategoryId {
enum : int { Wine = 1, Liquor = 2, Beer = 3, Water = 4, Cocktail = 5, Coffee = 6, FoodMenu = 99 };
}

/// Of a category's entry in the answers.
inline CategoryType categoryTypeOf(const QJsonObject& category)
{
    return static_cast<CategoryType>(toInt(category["ct_typecode"]));
}

} // namespace tarvex
