/*
 * Turns a clip's touch signals into one call of fire(), with a pressed look that depends on the
 * listener type. MouseDown buttons share a single timed press, so a new one ends the one before;
 * Click buttons follow the finger instead.
 */
#include "controls/buttons/GenericButton.h"

#include "base/Clock.h"
#include "config/Settings.h"
#include "display/Effects.h"

namespace tarvex {

namespace {

struct TimedPress {
    Live<GenericButton> button;
    Timer end;
};

TimedPress timedPress;

} // namespace

GenericButton::GenericButton(ListenerType listenerType, QQuickItem* parent)
    : Clip(parent)
    , m_listenerType(listenerType)
{
    setTouchable(true);
    // Connected before fire(), so the button already looks pressed when its action runs.
    if (listenerType == ListenerType::MouseDown)
        connect(this, &Clip::pressed, this, &GenericButton::startTimedPress);
    if (listenerType == ListenerType::Click) {
        connect(this, &Clip::pressed, this, [this] { showPressed(true); });
        connect(this, &Clip::released, this, [this] { showPressed(false); });
        // Dragging off only clears the look; coming back over the button does not restore it.
        connect(this, &Clip::dragged, this, [this](QPointF finger) {
            if (!contains(finger))
                showPressed(false);
        });
        connect(this, &Clip::clicked, this, &GenericButton::fire);
    } else {
        connect(this, &Clip::pressed, this, &GenericButton::fire);
    }
}

void GenericButton::close()
{
    doFunction = {};
    if (m_listenerType == ListenerType::MouseDown)
        endTimedPress();
}

void GenericButton::fire()
{
    if (disabled || !isOpen(this))
        return;
    customAction();
    // A copy, because an action may replace itself or close the button.
    if (const Callback action = doFunction)
        action();
}

void GenericButton::startTimedPress()
{
    endTimedPress();
    showPressed(true);
    timedPress = {this, Clock::after(Settings::buttonHighlightTime, this, &GenericButton::endTimedPress)};
}

void GenericButton::endTimedPress()
{
    // The shared record is emptied first, so a call with no press running does nothing. Cancelling
    // keeps an earlier timer from ending the look of the button pressed next.
    auto [button, end] = std::exchange(timedPress, {});
    end.cancel();
    if (button)
        button->showPressed(false);
}

void GenericButton::showPressed(bool pressed)
{
    if (disabled)
        return;
    // A background found deeper in the skin does not count, and the button is brightened instead.
    if (Clip* background = findPart("mcBtnBkg"); background && background->parentItem() == skin())
        background->setFrame(pressed ? 2 : 1);
    else
        adjustColorProperties(this, {.brightness = pressed ? 50.0 : 0.0});
}

} // namespace tarvex
