#pragma once

#include "painter/drinks/Serving.h"

namespace tarvex::paint::drinks {

/// What the pictures need to know of a drink. The texts are English.
struct Drink {
    /// Numbered as the account's categories are.
    enum class Category { Wine = 1, Liquor, Beer, Water, Cocktail, Coffee };

    Category category = Category::Wine;
    QString name;
    QString type;
    QString origin;
    QString vintage;
    QString grape;
    QString house;
};

/// The bottle, glass or cup that suits the drink, going by the words in its type, name, origin and grape.
Serving servingFor(const Drink& drink);

} // namespace tarvex::paint::drinks
