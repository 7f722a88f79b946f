/*
 * Photographs the splash screen of a first start, the home page with its options, and the error
 * page.
 */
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

TEST_P(Screenshots, RequestError)
{
    Guest guest(tablet());
    // The fault must be in place before the language is chosen, because that choice leads to the
    // request.
    guest.server.fail("query=type", TestServer::Fault::Status500);
    shoot(guest.start().chooseLanguage("English"), "error");
}

} // namespace tarvex::test
