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

/// Ends on the type map's first step, without the start flow and the highlights.
inline Guest& jumpToTypeMap(Guest& guest, int ctId)
{
    return guest.startInCategory(ctId).open(Screens::Type, Steps::typeMap);
}

/// Ends on the world map.
inline Guest& walkToWineMap(Guest& guest)
{
    return walkToWines(guest).press("See the full list");
}

/// Ends on the list of one country's wines of a type or with a tag.
inline Guest& walkToWineList(Guest& guest, const QString& continent, const QString& country, const QString& type)
{
    return walkToWineMap(guest).press(continent).press(country).press(type);
}

inline Guest& walkToSpanishReds(Guest& guest)
{
    return walkToWineList(guest, "Europe", "Spain", "Red");
}

/// Ends on the menu types.
inline Guest& walkToFoodMenu(Guest& guest)
{
    return walkToEatOrDrink(guest).pressPart("mcEat");
}

} // namespace tarvex::test
