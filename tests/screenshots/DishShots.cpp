/*
 * Photographs a dish, its wine pairings and a dish's page in a menu.
 */
#include "screenshots/Screenshots.h"
#include "support/Walks.h"

namespace tarvex::test {

TEST_P(Screenshots, DishPage)
{
    Guest guest(tablet());
    walkToFoodMenu(guest).press("To share").press("Cheese board");
    // The finger stays down while the shot is taken, so the picture shows the allergen being
    // touched.
    guest.fingerDown(guest.boxOf(guest.part("allergen")).center());
    shoot(guest, "dish");
    shoot(guest.fingerUp().back().press("Iberian ham").press("Wine pairings"), "pairings");

    guest.main().selData.menuArticleId = 30;
    shoot(guest.back().back().open(Screens::MenuDetail), "menu-page");
}

} // namespace tarvex::test
