#pragma once

namespace tarvex {

/// How a category's items are priced and counted: the "ct_typecode" of the answers. They may hold further codes.
enum class CategoryType { SinglePrice = 1, Spirits = 2, Wines = 3, UnitsWithoutMap = 4, Units = 5, FoodMenu = 99 };

} // namespace tarvex
