#pragma once

#include "support/Guest.h"

// Ways through the sample account that several journeys share. Each switches the tablet on and goes in English.
namespace tarvex::test {

inline Guest& walkToEatOrDrink(Guest& guest)
{
    return guest.start().chooseLanguage("English");
}

inline Guest& walkToCategories(Guest& guest)
{
    return walkToEatOrDrink(guest).pressPart("mcDrink");
}

/// Ends on the category's highlights or on the type map; for "Wines" on the glass question.
inline Guest& walkToCategory(Guest& guest, const QString& category)
{
    return walkToCategories(guest).press(category);
}

/// Ends on the highlights.
inline Guest& walkToWines(Guest& guest)
{
    return walkToCategory(guest, "Wines").press("By the bottle");
}

inline Guest& walkToWinesByTheGlass(Guest& guest)
{
    return walkToCategory(guest, "Wines").press("By the glass *");
}

/// Ends on the menu types.
inline Guest& walkToFoodMenu(Guest& guest)
{
    return walkToEatOrDrink(guest).pressPart("mcEat");
}

} // namespace tarvex::test
