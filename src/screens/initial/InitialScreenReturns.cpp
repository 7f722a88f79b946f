#include "screens/initial/InitialScreen.h"

#include "controls/gpu/GpuButtons.h"

namespace tarvex {

WayBack InitialScreen::wayBack(const QString& targetScreen) const
{
    // Between its own steps the screen animates the return itself.
    if (functionName() != Steps::initialNotFound && targetScreen != Screens::Home)
        return {WayBack::Picture::None, std::nullopt};
    return {WayBack::Picture::None};
}

bool InitialScreen::isAtRest() const
{
    // Until its choices stand still the screen goes on by itself: they come or go, or the next ones are on their way.
    // The step that found nothing offers none.
    if (functionName() == Steps::initialNotFound)
        return true;
    if (m_halves)
        return m_halves->isAsking();
    return m_pane && m_pane->isInPlace();
}

void InitialScreen::addReturnSteps()
{
    const QString back = "_back";
    addStep(Steps::initialLanguage + back, &InitialScreen::screen_initial_language_back);
    addStep(stepEatDrink + back, &InitialScreen::screen_initial_eatdrink_back);
    addStep(stepCategory + back, &InitialScreen::screen_initial_category_back);
    addStep(stepOptions + back, &InitialScreen::screen_initial_category_options_back);
}

void InitialScreen::beginReturn(Callback cleared)
{
    m_goBackFlag = true;
    m_hasAppeared = true;
    main.sprTopBar->showUI(TopBar::Mode::NoButtons);
    hideMessages();

    if (m_halves)
        m_halves->slideOut(EatOrDrink::Exit::Back, step(), std::move(cleared));
    else if (m_pane)
        m_pane->slideOut(SlidingPane::Side::Right, step(), std::move(cleared));
    else
        cleared();
}

void InitialScreen::screen_initial_language_back()
{
    beginReturn([this] {
        main.sprLoadScreen->showLoadingDo(
            step(), [this] { screen_initial_language(); }, LoadOverlay::Mode::Bare);
    });
}

void InitialScreen::screen_initial_eatdrink_back()
{
    // Only the categories slide away. The glass question goes at once.
    if (m_pane && m_pane->findChild<GpuCategoryOptions*>())
        m_pane->dispose();
    beginReturn([this] { evaluate(Offer::Wish::Undecided); });
}

void InitialScreen::screen_initial_category_back()
{
    beginReturn([this] { afterPause([this] { evaluate(Offer::Wish::Drink); }); });
}

void InitialScreen::screen_initial_category_options_back()
{
    // This leads past the glass question to the category list, which records itself again.
    if (Offer::of(main.dbData).drinks.size() > 1)
        main.removeLastHistoryEntry();
    beginReturn([this] { evaluate(Offer::Wish::Drink); });
}

} // namespace tarvex
