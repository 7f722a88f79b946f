/*
 * Animates the skin's "swipes" from 0 to 3 over 3.6 seconds and hides the hand at the end.
 */
#include "controls/HandHint.h"

#include "display/Tween.h"

namespace tarvex {

namespace {

constexpr int swipes = 3;
constexpr auto swipeTime = 1200ms;

} // namespace

HandHint::HandHint(QQuickItem* parent)
    : Clip(parent)
{
    setVisible(false);
    setSkin("HandHintSkin");
}

void HandHint::play()
{
    // Otherwise an earlier tween could go on changing "swipes" after its return to 0.
    stop();
    skin()->setProperty("sideways", m_sideways);
    skin()->setProperty("swipes", 0);
    setVisible(true);
    m_playing = Tween(skin(), swipes * swipeTime).to("swipes", swipes).start([this] { stop(); });
}

void HandHint::stop()
{
    m_playing.cancel();
    setVisible(false);
}

} // namespace tarvex
