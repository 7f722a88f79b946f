#pragma once

#include "screens/initial/EatOrDrink.h"
#include "screens/initial/SlidingPane.h"
#include "screens/initial/StartChoices.h"
#include "shell/GenericScreen.h"

namespace tarvex {

/// The start flow: language, eat or drink, category and the glass question, each skipped when it leaves no choice. It
/// is also where the browsing screens send a guest for whom they found nothing.
///
/// The way forward is in InitialScreen.cpp, the way back in InitialScreenReturns.cpp.
class InitialScreen : public GenericScreen {
    Q_OBJECT

public:
    InitialScreen();

    void cleanUp() override { main.goingBack = false; }
    WayBack wayBack(const QString& targetScreen) const override;
    bool isAtRest() const override;

private:
    // Language
    void screen_initial_language();
    void offerLanguages();
    void screen_initial_language_init();
    void chooseLanguage(const QJsonObject& language);
    void requestCategories();

    // What there is to choose from
    void evaluate(Offer::Wish wish);
    void decide(Offer::Wish wish);
    void screen_initial_eatdrink();
    void screen_initial_eatdrink_init();
    void chooseEatOrDrink(EatOrDrink::Choice choice);
    void screen_initial_category_init();
    void chooseCategory(const QJsonObject& category);
    void screen_initial_category_options(const QJsonObject& category);
    void screen_initial_category_options_init();
    void screen_initial_notfound();
    void screen_initial_notfound_init();

    // Leaving
    void leaveForDrinks();
    void screen_initial_leave();
    void screen_initial_leave_eat();

    // Return steps
    void addReturnSteps();
    void beginReturn(Callback cleared);
    void screen_initial_language_back();
    void screen_initial_eatdrink_back();
    void screen_initial_category_back();
    void screen_initial_category_options_back();

    /// Keeps the answer as Main::dbData, unless it is empty, which is an error.
    void request(const FormFields& query, Callback answered);
    /// Shows the background picture, and on a return from another screen slides this one in.
    void withBackground(const Callback& next);
    /// Plays the screen's entrance unless that has been played or the guest is returning. False when it does not.
    bool appearForTheFirstTime(const Callback& next);
    void afterPause(Callback next);
    void newPane();
    void slideRowIn(Callback arrived = {});
    void showMessage(const QString& field, const QString& text);
    void hideMessages();

    static constexpr auto stepEatDrink = "screen_initial_eatdrink"_L1;
    static constexpr auto stepCategory = "screen_initial_category"_L1;
    static constexpr auto stepOptions = "screen_initial_category_options"_L1;

    Offer m_offer;
    Picture* m_background;
    QImage m_eatDrinkPicture;
    /// The languages, the categories or the glass question.
    Live<SlidingPane> m_pane;
    Live<EatOrDrink> m_halves;
    /// The next choices enter from the left.
    bool m_goBackFlag = false;
    bool m_hasAppeared = false;
    bool m_backgroundLookedFor = false;
};

} // namespace tarvex
