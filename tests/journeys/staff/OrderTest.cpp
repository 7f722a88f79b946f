/*
 * Walks the staff through the order dialogue of the detail page: the order button, the choice of
 * bottle or glass, the PIN, the quantity, for glasses the bottle to pour from, and the message
 * with the result. What was sent is read from the test server's list of requests, and what it did
 * to the stock from the messages and the server's tables. The tests also leave the dialogue at its
 * various steps, and make requests fail, to check that no order is sent unasked or twice.
 */
#include "shell/GenericPopUp.h"
#include "support/DetailWalks.h"

namespace tarvex::test {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Expected as the pinhash of every order. The requests are compared whole, so an order that also
// carried the typed digits would fail.
const QString pinDigest = "074fe681c9742d991dc00dc287aba5094ff8c678";
// A point outside the dialogue's box, so that a press there falls on the backdrop.
constexpr QPointF backdrop(20, 400);

// Picks the orders out by their pinhash, which leaves out the request that fetches the data for
// checking the PIN.
QList<FormFields> orders(const Guest& guest)
{
    return guest.server.requests("pinhash=");
}

// Lists the complete request, since the comparison is for equality: an order with a further field,
// such as gl for glasses, has to be written out by the test itself.
FormFields order(const QString& action, int category, int article, int quantity, int purchaseCode)
{
    return {{"action", action},    {"ct", category}, {"id", article}, {"qty", quantity}, {"purchasecode", purchaseCode},
            {"pinhash", pinDigest}};
}

// The table is joined into the text because SQL cannot bind a table name as a parameter. The wine
// is bound, and the category is fixed at 1.
int stockOfWine(Guest& guest, int wine, const QString& table = "almacen")
{
    return guest.server.sql("SELECT unidades FROM " + table + " WHERE ID_categoria = 1 AND ID_articulo = ?", {wine})
        .toInt();
}

// Needs the detail page open with no dialogue on it. The row is the part to press in the first
// step, "mcBottle" or "mcGlass", and the PIN is entered anew on every call.
Guest& toQuantityOf(Guest& guest, const QString& row)
{
    return enterPin(guest.pressPart("mcBtnOrder").pressPart(row));
}

/// Nothing of the dialogue is left, on display or hidden.
bool dialogueHasEnded(const Guest& guest)
{
    const Main& main = guest.main();
    return guest.isReady() && !main.messageBox && !main.transBkg
           && !main.stage.displayListContainer()->findPart("numPad");
}

} // namespace

TEST(Order, BottlesLeaveTheStockOnceThePinAndTheQuantityHold)
{
    Guest guest;
    openDrink(guest.startInCategory(1), 1).pressPart("mcBtnOrder").pressPart("mcBottle").press("Continue");
    EXPECT_EQ(guest.textOf("txtInfoBottom"), "The PIN is needed to continue");
    // An empty PIN is turned down on the tablet itself, before anything is asked of the server.
    EXPECT_THAT(guest.server.requests("ajaxdata.php"), IsEmpty());

    enterDigits(guest, "2469");
    EXPECT_EQ(guest.textOf("txtInfoBottom"), "Wrong PIN. Please try again");
    // Ten taps for nine places: the tenth digit is dropped. The first of them also replaces the
    // message about the wrong PIN with the prompt.
    for (int key = 0; key < 10; ++key)
        guest.tap("7");
    EXPECT_EQ(guest.textOf("txtDisplay"), QString(9, u'·'));
    EXPECT_EQ(guest.textOf("txtInfoBottom"), "Enter the staff PIN");
    // The Delete key goes away with the last digit, which ends the loop and leaves the entry empty
    // for the right PIN.
    while (guest.sees("Delete"))
        guest.tap("Delete");

    // The quantity is tried just outside both ends of its range: 0 lies below 1, and 13 lies above
    // the 12 bottles in stock.
    enterDigits(enterPin(guest), "0");
    EXPECT_EQ(guest.textOf("txtInfoBottom"), "The quantity must be at least 1");
    enterDigits(guest, "13");
    EXPECT_EQ(guest.textOf("txtInfoBottom"), "Not enough stock.\n12 bottles in stock");

    // The 3 replaces the rejected 13 instead of making it 133: the order below is for 3, and 12 -
    // 3 leaves 9. The position of the button is kept because the second tap must land on the same
    // spot even if the button has gone by then.
    const QPointF proceed = guest.tap("3").positionOf("Continue");
    guest.tap(proceed).tap(proceed).settle();
    EXPECT_EQ(guest.textOf("txtMessage"), "The order has been recorded.\n9 bottles in stock");
    // Exactly one order, although Continue was tapped twice.
    EXPECT_THAT(orders(guest), ElementsAre(order("remunits", 1, 1, 3, 1)));
    EXPECT_EQ(stockOfWine(guest, 1), 9);
    EXPECT_TRUE(dialogueHasEnded(guest.press("OK")));

    // The next order starts from the guest's pop-up, and meets a cellar that another tablet has emptied.
    enterPin(guest.pressPart("mcBtnPurchaseOpt").pressPart("mcShop"));
    EXPECT_EQ(guest.textOf("txtInfoBottom"), "9 bottles in stock");
    // The stock changes after the dialogue has shown 9, so a quantity of 2 passes the tablet's own
    // check and it is the server that refuses it. The order is therefore among the requests, with
    // the purchase code 2 of the pop-up in place of the 1 of the order button.
    guest.server.sql("UPDATE almacen SET unidades = 1");
    enterDigits(guest, "2");
    EXPECT_EQ(guest.textOf("txtMessage"), "1 bottle in stock.\nThe order has not been recorded");
    EXPECT_EQ(orders(guest).last(), order("remunits", 1, 1, 2, 2));
}

TEST(Order, GlassesAreServedFromTheBottleThatTheStaffChoose)
{
    Guest guest;
    guest.startInCategory(1).main().glassList = true;
    enterDigits(toQuantityOf(openDrink(guest, 2), "mcGlass"), "2").press("Use an open bottle");
    EXPECT_EQ(guest.textOf("txtMessage"), "There is no open bottle.");

    // After OK the choice of bottles is still there, so that another can be picked without
    // entering the PIN and the quantity again.
    guest.press("OK").press("Open a new bottle");
    EXPECT_EQ(guest.textOf("txtConfirmMsg"), "Glasses to serve: 2\nA new bottle will be opened.");
    // Opening a bottle has to be confirmed first, and up to here nothing has been sent.
    EXPECT_THAT(orders(guest), IsEmpty());
    const QPointF proceed = guest.positionOf("Continue");
    // The second tap comes 50 ms later on the same spot, and must not send the order again.
    guest.tap(proceed).wait(50ms).tap(proceed).settle();
    EXPECT_TRUE(guest.sees("1 bottle is open.\n11 unopened bottles in stock"));
    const FormFields uncork{{"action", "uncork"},  {"ct", 1}, {"id", 2}, {"qty", 2}, {"purchasecode", 3}, {"gl", 1},
                            {"pinhash", pinDigest}};
    EXPECT_THAT(orders(guest), ElementsAre(uncork));

    for (const auto& [choice, action] :
         {std::pair("mcChoice2", "countglassware"), {"mcChoice4", "remopenuncork"}, {"mcChoice3", "remopen"}}) {
        // The message of the order before is still on display when a round begins, so it is closed
        // with OK first.
        enterDigits(toQuantityOf(guest.press("OK"), "mcGlass"), "1").pressPart(choice).press("Continue");
        EXPECT_EQ(orders(guest).last().value("action"), action);
    }
    // The uncorking left 11 unopened bottles and one open. The three orders after it together take
    // one more from the cellar, which makes 10, and leave none open.
    EXPECT_EQ(stockOfWine(guest, 2), 10);
    EXPECT_EQ(stockOfWine(guest, 2, "almacen_abiertas"), 0);
}

TEST(Order, CountedUnitsKnowNoStock)
{
    Guest guest;
    // In this category the order button leads straight to the PIN, with no choice between bottle
    // and glass.
    enterPin(openDrink(guest.startInCategory(5), 1).pressPart("mcBtnOrder"));
    EXPECT_EQ(guest.textOf("txtTitle"), "Cocktails");
    EXPECT_FALSE(guest.sees("in stock"));
    // With no stock to compare with, 40 is accepted as it is.
    EXPECT_EQ(enterDigits(guest, "40").textOf("txtMessage"), "The order has been recorded");
    EXPECT_THAT(orders(guest), ElementsAre(order("countunits", 5, 1, 40, 6)));
}

TEST(Order, BackAndTheBackdropRetraceTheDialogue)
{
    Guest guest;
    openDrink(guest.startInCategory(1), 2);
    EXPECT_TRUE(dialogueHasEnded(guest.pressPart("mcBtnOrder").pressAt(backdrop)));
    EXPECT_TRUE(dialogueHasEnded(guest.pressPart("mcBtnOrder").pressPart("mcGlass").press("Cancel")));

    // The choice leads to the confirmation, and going back from there returns to the question of
    // the bottle.
    enterDigits(toQuantityOf(guest, "mcGlass"), "1").pressPart("mcChoice1").back();
    EXPECT_TRUE(guest.sees("From which bottle?"));
    EXPECT_TRUE(guest.pressAt(backdrop).sees("Enter the quantity")) << "after a choice, the backdrop only goes back";
    EXPECT_TRUE(enterDigits(guest, "1").press("Back").sees("Enter the quantity"));
    // No bottle has been chosen since the return to the quantity, so here the backdrop ends the
    // whole dialogue, unlike two steps earlier.
    EXPECT_TRUE(dialogueHasEnded(enterDigits(guest, "1").pressAt(backdrop)));

    // The first press of the back key takes the confirmation's backdrop away and the second ends
    // the dialogue. Neither of them leaves the page.
    enterDigits(toQuantityOf(guest, "mcGlass"), "1").pressPart("mcChoice3").pressBackKey();
    EXPECT_FALSE(guest.main().transBkg);
    EXPECT_TRUE(dialogueHasEnded(guest.pressBackKey()));
    EXPECT_EQ(guest.screen(), Screens::Detail);
    EXPECT_THAT(orders(guest), IsEmpty());
}

TEST(Order, HomeLeavesNothingBehindAtAnyStep)
{
    // Each step starts where the one before it ends, so they can only be run in order from the
    // first.
    const std::function<void(Guest&)> steps[] = {
        [](Guest& guest) { guest.pressPart("mcBtnOrder").pressPart("mcGlass"); },
        [](Guest& guest) { enterDigits(enterPin(guest), "1"); },
        [](Guest& guest) { guest.pressPart("mcChoice3"); },
    };
    Guest guest;
    guest.startInCategory(1);
    // Depth 1 goes home from the PIN, depth 2 from the choice of the bottle and depth 3 from the
    // confirmation. Each round opens the drink anew from where home() has led.
    for (size_t depth = 1; depth <= std::size(steps); ++depth) {
        openDrink(guest, 2);
        for (size_t step = 0; step < depth; ++step)
            steps[step](guest);
        EXPECT_TRUE(dialogueHasEnded(guest.home())) << depth;
        EXPECT_EQ(guest.screen(), Screens::Home);
    }
}

TEST(Order, AFailedRequestIsRepeatedOnlyByRetryAndAnErrorPageRecordsNothing)
{
    Guest guest;
    openDrink(guest.startInCategory(1), 1);
    guest.server.fail("getpublicpw", TestServer::Fault::Stall, 1);
    // The walk gets no further than the stalled request. The back key pressed meanwhile must not
    // abandon it, as Retry is still expected once the time is up.
    toQuantityOf(guest, "mcBottle").pressBackKey().wait(Settings::jsonTimeout).press("Retry");

    // The server's answer arrives but is no JSON, so the order counts as failed, and the dialogue
    // opened next still finds 12 bottles.
    guest.server.reply("remunits", "<html>Bad gateway</html>", 1);
    EXPECT_EQ(enterDigits(guest, "1").textOf("txtTitle"), "Order failed");
    EXPECT_EQ(toQuantityOf(guest.press("OK"), "mcBottle").textOf("txtInfoBottom"), "12 bottles in stock");

    guest.server.fail("remunits", TestServer::Fault::Drop);
    enterDigits(guest, "2");
    // One order met the error page and one the dropped connection. A third would mean that the
    // loader had repeated an order by itself, which could take the bottles twice.
    EXPECT_EQ(orders(guest).size(), 2);
    guest.press("Retry");
    EXPECT_EQ(orders(guest).size(), 3);
    EXPECT_TRUE(dialogueHasEnded(guest.press("Home")));
}

TEST(Order, OfflineNothingIsSent)
{
    Guest guest({.offline = true});
    openDrink(guest.startInCategory(1), 1);
    EXPECT_FALSE(guest.parts("mcHolder").isEmpty());
    // The dialogue still asks for the PIN, but then shows this message in place of the quantity.
    // Not even the PIN leads to a request.
    EXPECT_TRUE(toQuantityOf(guest, "mcBottle").sees("Orders cannot be recorded in offline mode"));
    EXPECT_TRUE(dialogueHasEnded(guest.pressAt(backdrop)));
    EXPECT_THAT(guest.server.requests("ajaxdata.php"), IsEmpty());
}

} // namespace tarvex::test
