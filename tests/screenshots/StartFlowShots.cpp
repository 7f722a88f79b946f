/*
 * Photographs the questions that follow the home page: language, food or drink, category and
 * glass.
 */
#include "screenshots/Screenshots.h"

namespace tarvex::test {

TEST_P(Screenshots, StartFlow)
{
    Guest guest(tablet());
    shoot(guest.start().pressPart("mcSleeve"), "language");
    shoot(guest.chooseLanguage("English"), "eatdrink");
    shoot(guest.pressPart("mcDrink"), "category");
    shoot(guest.press("Wines"), "glass-option");
}

} // namespace tarvex::test
