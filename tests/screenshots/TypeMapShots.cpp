/*
 * Photographs the map on its way from the world through a continent to a country's types.
 */
#include "screenshots/Screenshots.h"
#include "support/Walks.h"

namespace tarvex::test {

TEST_P(Screenshots, TypeMap)
{
    Guest guest(tablet());
    shoot(jumpToTypeMap(guest, Settings::ctWine_Num), "world");
    shoot(guest.press("Europe"), "continent");
    shoot(guest.press("Spain"), "types");
}

} // namespace tarvex::test
