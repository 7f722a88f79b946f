/*
 * Photographs the types of the food menu and then the list behind one of them.
 */
#include "screenshots/Screenshots.h"
#include "support/Walks.h"

namespace tarvex::test {

TEST_P(Screenshots, MenuTypesAndList)
{
    Guest guest(tablet());
    shoot(walkToFoodMenu(guest), "menu-types");
    shoot(guest.press("To share"), "menu-list");
}

} // namespace tarvex::test
