/*
 * Slides a button in once a wine list has been handed over, swaps it for a panel over a blurred
 * picture of the page, and takes the panel away again. m_state guards the cycle: a press counts
 * only in Offered or Open, and these are set once a move's tween has finished. offer() has to come
 * first, since it supplies the list and starts the button's entry. After a shut the panel either
 * brings the button back or hands the chosen wine to m_leave.
 */
#include "screens/menu/PairingsPanel.h"

#include "config/UIStrings.h"
#include "controls/buttons/GenericButton.h"
#include "controls/lists/BeverageList.h"
#include "display/Tween.h"
#include "shell/GenericScreen.h"

namespace tarvex {

namespace {

constexpr auto shortPause = 100ms;
constexpr auto buttonTime = Settings::menuDetailPairingsButtonAnimationTime;
constexpr auto panelTime = Settings::menuDetailPairingsPanelAnimationTime;

int listWaitingX()
{
    return Settings::appResolution.width() + Settings::themeMenuDetailPairingsListHorizontalOffset;
}

/// The screen at a fraction of its resolution, which blurs it when it is shown at full size.
QImage blurredScreen()
{
    // The top bar is left out of the capture. A 1024 by 768 screen comes back as 512 by 384.
    Main& main = Main::getInstance();
    return main.stage.capture({main.sprTopBar})
        .scaled(Settings::appResolution / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

PairingsPanel::PairingsPanel(GenericScreen* screen, std::function<void(int wineId)> leave)
    : Clip(screen)
    , m_screen(screen)
    , m_leave(std::move(leave))
{
    setSkin("PairingsPanelSkin");
    m_button = part<GenericButton>("btnPairings");
    m_blurredPage = part<Picture>("mcSnapshot");
    m_backdrop = part("mcBackdrop");
    m_panel = part("mcPairingsList");
    // The skin's positions are the resting places, so they are read before button and panel are
    // moved to the right edge, where they wait.
    m_buttonX = m_button->x();
    m_panelX = m_panel->x();
    m_button->setX(width());
    m_panel->setX(width());

    const QString title = UIStrings::loc("PUB_Menu_Pairings_Title");
    textField("txtPairingsTitle").setText(title);
    m_button->setButtonText(title);
    m_button->doFunction = [this] { open(); };
    for (Clip* area : {m_backdrop, part("mcClose")})
        area->onPress(this, [this] { shut(std::nullopt); });
}

void PairingsPanel::offer(BeverageList* list)
{
    m_list = part("mcListHolder")->addChild(list);
    list->setX(listWaitingX());
    list->setWaitIcon(listSpinner());
    list->addItemSelectEvent([this](int wineId) { shut(wineId); });
    list->addScrollEndEventIfNeeded();
    after(shortPause, [this] { showButton(); });
}

void PairingsPanel::showButton()
{
    m_button->setVisible(true);
    Tween(m_button, buttonTime).to("x", m_buttonX).easing(Ease::OutBack).ownedBy(m_screen->step()).start([this] {
        m_state = State::Offered;
    });
}

void PairingsPanel::open()
{
    // Drops presses made while the button is still sliding, and a second press after the first.
    if (m_state != State::Offered)
        return;
    m_state = State::Moving;
    Tween(m_button, buttonTime).to("x", width()).easing(Ease::InBack).ownedBy(m_screen->step()).start([this] {
        m_button->setVisible(false);
        after(2 * shortPause + Settings::touchListShowDelay, [this] { slideIn(); });
    });
}

void PairingsPanel::slideIn()
{
    if (!m_list)
        return;
    // Taken after the button has left, so it is not in the picture; later openings reuse the same
    // one.
    if (m_blurredPage->isEmpty())
        m_blurredPage->setImage(blurredScreen());
    part("mcPairings")->setVisible(true);
    QObject* owner = m_screen->step();
    Tween(m_backdrop, panelTime).to("opacity", Settings::menuDetailPairingsBackgroundAlpha).ownedBy(owner).start();
    Tween(m_list, panelTime).to("x", Settings::themeListPosLeft).easing(Ease::Out).ownedBy(owner).start();
    Tween(m_panel, panelTime).to("x", m_panelX).easing(Ease::Out).ownedBy(owner).start([this] {
        m_list->clearSelection();
        m_state = State::Open;
    });
}

void PairingsPanel::shut(std::optional<int> wineId)
{
    if (m_state != State::Open || !m_list)
        return;
    m_state = State::Moving;
    QObject* owner = m_screen->step();
    Tween(m_backdrop, panelTime).to("opacity", 0).ownedBy(owner).start();
    Tween(m_list, panelTime).to("x", listWaitingX()).easing(Ease::In).ownedBy(owner).start();
    Tween(m_panel, panelTime).to("x", width()).easing(Ease::In).ownedBy(owner).start([this, wineId] {
        part("mcPairings")->setVisible(false);
        after(2 * shortPause, [this, wineId] {
            // With a wine chosen the state stays Moving, so the panel takes no more presses;
            // otherwise showButton() leads back to Offered.
            if (wineId)
                m_leave(*wineId);
            else
                showButton();
        });
    });
}

void PairingsPanel::after(Duration delay, Callback next)
{
    Clock::after(delay, m_screen->step(), std::move(next));
}

} // namespace tarvex
