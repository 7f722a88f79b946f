/*
 * Photographs a guest's way from the detail page of drink 1 through zoom and purchase options to
 * the result of an order. Each step starts from the screen that the one before it left open.
 */
#include "screenshots/Screenshots.h"
#include "support/DetailWalks.h"

namespace tarvex::test {

TEST_P(Screenshots, DetailAndOrder)
{
    Guest guest(tablet());
    guest.startInCategory(1).main().titleBarText = "Red Wines from Spain";
    shoot(openDrink(guest, 1), "detail");
    shoot(guest.pressPart("mcDetailBtn"), "zoom");
    shoot(guest.back().pressPart("mcBtnPurchaseOpt"), "purchase-options");

    // Going back leads to the detail page, where the order starts.
    guest.back().pressPart("mcBtnOrder").pressPart("mcGlass");
    shoot(guest.press("2").press("4").press("6").press("8"), "pin");
    shoot(guest.pressPart("btnContinue").press("2"), "quantity");
    shoot(guest.pressPart("btnContinue"), "stock-choice");
    shoot(guest.pressPart("mcChoice1").pressPart("mcBtnContinue"), "result");
}

} // namespace tarvex::test
