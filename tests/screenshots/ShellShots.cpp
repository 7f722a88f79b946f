#include "screenshots/Screenshots.h"

namespace tarvex::test {

TEST_P(Screenshots, FirstStart)
{
    test::Setup setup = tablet();
    setup.assets = test::Setup::Assets::None;
    Guest guest(setup);
    shoot(guest.start(), "splash");
}

TEST_P(Screenshots, HomeAndOptions)
{
    Guest guest(tablet());
    shoot(guest.start(), "home");
    shoot(guest.openOptions(), "options");
}

} // namespace tarvex::test
