#include "screenshots/Screenshots.h"

namespace tarvex::test {

TEST_P(Screenshots, TypeMap)
{
    Guest guest(tablet());
    shoot(guest.startInCategory(Settings::ctWine_Num).open(Screens::Type, Steps::typeMap), "world");
    shoot(guest.press("Europe"), "continent");
    shoot(guest.press("Spain"), "types");
}

} // namespace tarvex::test
