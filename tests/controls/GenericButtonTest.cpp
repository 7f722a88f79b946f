/*
 * Checks when a button fires and how long it looks pressed, with three buttons side by side on a
 * running screen and a simulated finger.
 */
#include "controls/buttons/GenericButton.h"

#include "support/Guest.h"

namespace tarvex::test {

namespace {

struct CountingButton : GenericButton {
    CountingButton(ListenerType type, const Guest& guest, double x)
        : GenericButton(type, guest.main().currentScreen)
    {
        setSkin("StandardIconButtonSkin");
        setPosition({x, 100});
        doFunction = [this] { ++fired; };
    }

    bool looksPressed() const { return part("mcBtnBkg")->frame() == 2; }

    int fired = 0;
};

} // namespace

TEST(GenericButton, FiresAndLooksPressedAsItsListenerTypeSays)
{
    using Type = GenericButton::ListenerType;
    Guest guest;
    guest.start();
    auto* timed = new CountingButton(Type::MouseDown, guest, 0);
    auto* other = new CountingButton(Type::MouseDown, guest, 300);
    auto* held = new CountingButton(Type::Click, guest, 600);

    // A MouseDown button shows its press for 300 ms, however long the touch: the first stays
    // pressed after a brief tap, and the second is released at 300 ms with the finger still down.
    guest.tap(QPointF(10, 110)).wait(100ms);
    EXPECT_TRUE(timed->looksPressed());
    guest.fingerDown({310, 110}).wait(299ms);
    EXPECT_FALSE(timed->looksPressed());
    EXPECT_TRUE(other->looksPressed());
    guest.wait(1ms);
    EXPECT_FALSE(other->looksPressed());
    EXPECT_EQ(other->fired, 1);

    timed->disabled = true;
    guest.fingerUp().tap(QPointF(10, 110));
    EXPECT_FALSE(timed->looksPressed());
    EXPECT_EQ(timed->fired, 1);

    // A Click button looks pressed for as long as the finger rests on it, and sliding off before
    // lifting cancels the click.
    guest.fingerDown({610, 110}).wait(1s);
    EXPECT_TRUE(held->looksPressed());
    guest.moveFinger({610, 300});
    EXPECT_FALSE(held->looksPressed());
    guest.fingerUp();
    EXPECT_EQ(held->fired, 0);
    guest.useTouch();
    // Two taps in a row by touch must give two clicks, neither swallowed nor doubled.
    guest.tap(QPointF(610, 110)).tap(QPointF(610, 110));
    EXPECT_EQ(held->fired, 2);
}

} // namespace tarvex::test
