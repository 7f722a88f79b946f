/*
 * Connects a tablet to a server process of its own, and scripts a guest's tour as a list of named
 * moves. Small helpers wrap a press, a drag or a tap, and make() carries it out and waits until
 * the guest is ready. The moves depend on their order, as each needs the screen that those before
 * it have opened.
 */
#include "application/Venue.h"

#include "base/Json.h"

namespace tarvex::bench {

using test::Guest;

namespace {

Move press(const QString& text, Move::Then then = Move::Then::GoesOn)
{
    return {text, [text](Guest& guest) { guest.press(text); }, then};
}

Move pressPart(const QString& name, const QString& part, Move::Then then = Move::Then::GoesOn)
{
    return {name, [part](Guest& guest) { guest.pressPart(part); }, then};
}

Move back(const QString& to)
{
    return pressPart("back to " + to, "btnBack");
}

Move goHome(Move::Then then = Move::Then::GoesOn)
{
    return pressPart("Home", "btnRight", then);
}

// A drag by {0, -400} ends at (760, 160), one by {-500, 0} at (260, 560). The extra second lets
// the movement run out.
Move scroll(const QString& what, QPointF by)
{
    constexpr QPointF from(760, 560);
    return {"scrolling " + what, [=](Guest& guest) { guest.drag(from, from + by).wait(1s); }};
}

// Does nothing once the initial screen is there, where a tap might press something that the next
// move does not expect.
Move pressAnywhere(const QString& name)
{
    return {name, [](Guest& guest) {
                if (guest.screen() != Screens::Initial)
                    guest.pressAt({640, 400});
            }};
}

} // namespace

void Move::make(Guest& guest) const
{
    act(guest);
    // In real time, a slow machine or a video can outlast the guest's usual wait.
    for (int patience = 5; patience > 0 && !guest.isReady(); --patience)
        guest.settle();
}

Venue::Venue(test::Setup::Assets assets)
    : server(test::sampleAccount())
    , guest({.assets = assets})
{
    // The server is declared before the guest, so its address is known here. The authority is the
    // host with its port, without the scheme. Descriptor and settings must both name it before the
    // guest starts.
    const QString host = QUrl(server.address()).authority();
    guest.descriptor.centralServer = host;
    QJsonObject settings = parseJsonObject(guest.readFile(Settings::localSettingsFile)).value();
    settings["appserver"] = host;
    guest.writeFile(Settings::localSettingsFile, compactJson(settings));
}

QList<Move> wholeVisit()
{
    constexpr auto rests = Move::Then::Rests;
    return {
        pressAnywhere("leaving the home screen"),
        pressAnywhere("leaving the intro video"),
        press("English"),
        pressPart("Drink", "mcDrink", rests),
        press("Wines"),
        press("By the bottle"),
        press("See the full list", rests),
        press("Europe"),
        press("Spain"),
        press("Red", rests),
        press("Alto Mirlo Crianza 2022", rests),
        pressPart("the large picture", "mcDetailBtn"),
        back("the wine"),
        pressPart("the purchase options", "mcBtnPurchaseOpt"),
        back("the wine again"),
        back("the wines"),
        scroll("the wines", {0, -400}),
        press("Appellation"),
        press("Rioja"),
        back("the types"),
        goHome(),
        pressAnywhere("leaving the home screen again"),
        pressAnywhere("leaving the intro video again"),
        press("English"),
        pressPart("Eat", "mcEat"),
        press("To share", rests),
        press("Iberian ham", rests),
        pressPart("the pairings", "btnPairings"),
        pressPart("closing the pairings", "mcClose"),
        back("the dishes"),
        scroll("the dishes", {-500, 0}),
        goHome(rests),
    };
}

} // namespace tarvex::bench
