/*
 * Photographs the wine list from its highlights to an opened filter, in one walk whose steps build
 * on each other.
 */
#include "screenshots/Screenshots.h"
#include "support/Walks.h"

namespace tarvex::test {

TEST_P(Screenshots, ResultList)
{
    Guest guest(tablet());
    shoot(walkToWines(guest), "highlights");
    shoot(guest.press("See the full list").press("Europe").press("Spain").press("Red"), "list");
    shoot(guest.press("Appellation").press("Ribera del Duero").press("Appellation"), "filter");
}

} // namespace tarvex::test
