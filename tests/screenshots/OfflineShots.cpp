/*
 * Photographs the offline set-up: its page in the options, the prompt after deleting, and the
 * download.
 */
#include "config/UIStrings.h"
#include "screenshots/Screenshots.h"

namespace tarvex::test {

TEST_P(Screenshots, OfflineSetUp)
{
    test::Setup setup = tablet();
    setup.offline = true;
    Guest guest(setup);
    shoot(guest.start().openOptions().pressPart("sprBtnCenter"), "offline");

    guest.pressPart("btnDelete").press(UIStrings::app("COMMON_Yes"));
    shoot(guest.pressPart("btnSwitch"), "offline-prompt");

    // A stalled thumbnail keeps the download from finishing, so the shot catches it under way.
    guest.server.fail("ct1/imagen_principal/tn/100", TestServer::Fault::Stall);
    shoot(guest.press(UIStrings::app("SPL_Btn_Continue")), "offline-download");
}

} // namespace tarvex::test
