/*
 * Leads the guest from the language to the first browsing screen. Each answer from the server
 * lands in main.dbData, where the steps read it: first the languages, then the categories, from
 * which evaluate() builds m_offer and decide() picks the next step. Choices stand in a pane, or in
 * two halves for eat or drink, and slide out before the next step begins. What is chosen goes into
 * main.selData and main.glassList for the screens that follow. m_goBackFlag, set by the return
 * steps, turns the side from which a new pane enters.
 */
#include "screens/initial/InitialScreen.h"

#include "base/Json.h"
#include "config/UIStrings.h"
#include "controls/gpu/GpuButtons.h"
#include "shell/Util.h"

namespace tarvex {

using UIStrings::loc;
using Overlay = LoadOverlay::Mode;
using Side = SlidingPane::Side;

InitialScreen::InitialScreen()
{
    // The skins come first, because m_background and the message fields that hideMessages()
    // touches are parts looked up in them.
    setSkin("InitialScreenSkin");
    gpuStage()->setSkin("InitialBackgroundSkin");
    m_background = gpuStage()->part<Picture>("mcBkg");
    hideMessages();
    main.titleBarText = Settings::businessName;

    using Self = InitialScreen;
    addStep(Steps::initialLanguage, &Self::screen_initial_language, &Self::screen_initial_language_init);
    addStep(Steps::initialNotFound, &Self::screen_initial_notfound, &Self::screen_initial_notfound_init);
    // These three steps have no start function, only an init: the code enters them through
    // initScreen(), after its own checks and loading.
    addStep<Self>(stepEatDrink, nullptr, &Self::screen_initial_eatdrink_init);
    addStep<Self>(stepCategory, nullptr, &Self::screen_initial_category_init);
    addStep<Self>(stepOptions, nullptr, &Self::screen_initial_category_options_init);
    addReturnSteps();
}

// Language

void InitialScreen::screen_initial_language()
{
    main.sprLoadScreen->showLoading(Overlay::Bare, LoadOverlay::Bar::Kept);
    request({{"query", "lang"}}, [this] { offerLanguages(); });
}

void InitialScreen::offerLanguages()
{
    main.media.stopAllPlayback();
    Settings::fontSizes.initial.replace(main.dbData.value("fonts"));
    // With one language or none there is nothing to ask, and the flow goes on to the categories.
    // The background is then left to evaluate(), which asks for it as well.
    if (records(main.dbData.value("languages")).size() > 1)
        return withBackground([this] { initScreen(Steps::initialLanguage, Recorded::WithBack); });
    main.selData.langId = onlyLanguageId(main.dbData, main.selData.langId);
    afterPause([this] { requestCategories(); });
}

void InitialScreen::screen_initial_language_init()
{
    newPane();
    for (const QJsonObject& language : records(main.dbData.value("languages"))) {
        auto* button = new LangGpuButton(toText(language["name"]), toText(language["code"]), m_pane);
        button->doFunction = [this, button, language] {
            button->doFunction = {};
            chooseLanguage(language);
        };
    }
    m_pane->arrangeButtons(Settings::initialMaxLangsInSingleRow);

    // At the first appearance the row waits until the screen's entrance is over. Later, as on a
    // return, no entrance is played and a short pause takes its place.
    const auto enter = [this] { slideRowIn(); };
    if (!appearForTheFirstTime(enter))
        afterPause(enter);
}

void InitialScreen::chooseLanguage(const QJsonObject& language)
{
    // Stored at each tap, while only the first tap starts the slide. The request is made after the
    // slide and reads langId then, so tapping one language and quickly another loads the second.
    main.selData.langId = toInt(language["id"]);
    main.selData.langCode = toText(language["code"]);
    UIStrings::langCode = main.selData.langCode;
    // The guest may change their mind until the row has gone.
    if (!m_pane->isLeaving())
        m_pane->slideOut(Side::Left, step(), [this] { requestCategories(); });
}

void InitialScreen::requestCategories()
{
    const auto answered = [this] {
        Settings::fontSizes.type.replace(main.dbData.value("fonts"));
        // The texts must be in place before evaluate(), because the steps it leads to take their
        // captions from loc(). Offline they come from the local language data, otherwise from this
        // same answer.
        if (Settings::offlineMode)
            main.loadLang(main.selData.langCode);
        else
            UIStrings::setCurrentLocStrings(main.dbData.value("uistrings").toObject());
        evaluate(Offer::Wish::Undecided);
    };
    main.sprLoadScreen->showLoadingDo(
        step(),
        [=, this] {
            request({{"query", "type"}, {"lang", main.selData.langId}, {"invct", 1}}, answered);
        },
        Overlay::Bare, LoadOverlay::Bar::Kept);
}

// What there is to choose from

void InitialScreen::evaluate(Offer::Wish wish)
{
    // Assigned afresh from the answer, which also drops what an earlier category added in
    // screen_initial_leave().
    main.selData.mapDisabled = main.dbData.value("mapdisabled").toBool();
    // Reads main.dbData without a new request, also when a return step calls it, so that must
    // still hold the answer with the categories.
    m_offer = Offer::of(main.dbData);
    withBackground([this, wish] {
        if (!appearForTheFirstTime([this, wish] { decide(wish); }))
            decide(wish);
    });
}

void InitialScreen::decide(Offer::Wish wish)
{
    // The wish is Undecided until the guest has chosen to drink, and Drink afterwards or when
    // returning to the categories. It lets the same offer lead to the eat-or-drink question at
    // first and past it later.
    switch (m_offer.next(wish)) {
    case Offer::Next::FoodMenu:
        return screen_initial_leave_eat();
    case Offer::Next::NotFound:
        return screen_initial_notfound();
    case Offer::Next::EatOrDrink:
        return screen_initial_eatdrink();
    case Offer::Next::OnlyCategory:
        return screen_initial_category_options(m_offer.drinks.first());
    case Offer::Next::CategoryList:
        return initScreen(stepCategory, Recorded::WithBack);
    }
}

void InitialScreen::screen_initial_eatdrink()
{
    if (!m_goBackFlag)
        main.sprLoadScreen->showLoading(Overlay::Bare);
    const auto show = [this] { initScreen(stepEatDrink, Recorded::WithBack); };
    // The picture is kept after its first load, so a return shows the question after a short pause
    // without loading it again.
    if (!m_eatDrinkPicture.isNull())
        return afterPause(show);

    const QUrl address = Util::asset(Settings::assetFile_Image_InitialBkgEatDrink, "jpg");
    loadPicture({address, EatOrDrink::area().size(), Scaling::Fill}, step(), [this, show](const QImage& picture) {
        m_eatDrinkPicture = picture;
        // Without a picture there are no halves to press, so the category list is offered instead.
        // As nothing is kept, the next visit tries to load it again.
        if (picture.isNull())
            initScreen(stepCategory, Recorded::WithBack);
        else
            Clock::after(Settings::initialChoiceLoadDelay, step(), show);
    });
}

void InitialScreen::screen_initial_eatdrink_init()
{
    // The halves enter from both sides whatever the direction, and slideRowIn(), which clears the
    // flag for a row, is not used here. Left set, it would make the next pane come from the left.
    m_goBackFlag = false;
    showBar(TopBar::Mode::NoButtons);
    m_halves = new EatOrDrink(m_eatDrinkPicture, gpuStage());
    // The question is asked only once the halves have arrived. Until then isAsking() is false, and
    // with it isAtRest().
    m_halves->slideIn(step(), [this] {
        main.media.stopAllPlayback();
        showBar(TopBar::Mode::Normal);
        m_halves->ask(step(), [this](EatOrDrink::Choice choice) { chooseEatOrDrink(choice); });
    });
}

void InitialScreen::chooseEatOrDrink(EatOrDrink::Choice choice)
{
    showBar(TopBar::Mode::NoButtons);
    m_halves->slideOut(EatOrDrink::Exit::Chosen, step(), [this, choice] {
        if (choice == EatOrDrink::Choice::Eat)
            screen_initial_leave_eat();
        else
            afterPause([this] { decide(Offer::Wish::Drink); });
    });
}

void InitialScreen::screen_initial_category_init()
{
    main.media.stopAllPlayback();
    newPane();
    for (const QJsonObject& category : std::as_const(m_offer.drinks)) {
        auto* button = new CategoryGpuButton(toText(category["text"]), toInt(category["id"]), m_pane);
        button->doFunction = [this, category] { chooseCategory(category); };
    }
    // The limit equals the number of buttons, so the categories share one row however many there
    // are.
    m_pane->arrangeButtons(m_offer.drinks.size());

    // The classic theme shows the message 2 larger than the account's font size: 20 becomes 22.
    textField("txtSelectMsg")
        .setSize(Settings::fontSizes.initial["txtSelectMsg"] + (Settings::isClassicTheme() ? 2 : 0));
    showMessage("txtSelectMsg", loc("PUB_Initial_Category"));
    slideRowIn([this] { showBar(TopBar::Mode::Normal); });
}

// The visible top bar buttons serve as the lock for presses. The first press hides them, so a
// second one during the slide is ignored, as is a press before the row has arrived.
void InitialScreen::chooseCategory(const QJsonObject& category)
{
    // The top bar has its buttons only while nothing moves.
    if (!main.sprTopBar->topButtonsVisible())
        return;
    hideMessages();
    showBar(TopBar::Mode::NoButtons);
    m_pane->slideOut(Side::Left, step(), [this, category] { screen_initial_category_options(category); });
}

void InitialScreen::screen_initial_category_options(const QJsonObject& category)
{
    // Stored before the glass question is decided, because the delayed code below, and later
    // screen_initial_leave(), read the category from main.selData.
    main.selData.ctId = toInt(category["id"]);
    main.selData.ctData = category;
    afterPause([this] {
        main.sprLoadScreen->showLoading(Overlay::Bare);
        if (isTruthy(main.selData.ctData.value("ct_opt")))
            return initScreen(stepOptions, Recorded::WithBack);
        // Without the question the answer is no. It has to be set, or the choice made for an
        // earlier category would still apply.
        main.glassList = false;
        leaveForDrinks();
    });
}

void InitialScreen::screen_initial_category_options_init()
{
    main.media.stopAllPlayback();
    newPane();
    auto* options =
        new GpuCategoryOptions(loc("PUB_Initial_Category_Options"), loc("PUB_Initial_Category_Options_Opt1"),
                               loc("PUB_Initial_Category_Options_Opt2") + " *", m_pane);
    // Uses the same lock as chooseCategory(): the first answer hides the bar's buttons, and
    // further presses are dropped while the pane leaves.
    options->doFunction = [this](CategoryOption option) {
        if (!main.sprTopBar->topButtonsVisible())
            return;
        main.glassList = option == CategoryOption::ByTheGlass;
        hideMessages();
        showBar(TopBar::Mode::NoButtons);
        m_pane->slideOut(Side::Left, step(), [this] { leaveForDrinks(); });
    };

    showBar(TopBar::Mode::NoButtons);
    // The note for the asterisk appears, and answers are accepted, only after the pane has come to
    // rest.
    m_pane->slideIn(Settings::iconAnimationTime, step(), [this] {
        showMessage("txtBottomMsg", "* " + loc("PUB_Initial_Category_Options_Opt2_Asterisk"));
        showBar(TopBar::Mode::Normal);
    });
}

void InitialScreen::screen_initial_notfound()
{
    // The screen that found nothing may have been on the way back, and no transition follows to end that.
    main.goingBack = false;
    // Unlike the steps with choices, this one is not entered with Recorded::WithBack.
    withBackground([this] { initScreen(Steps::initialNotFound); });
}

void InitialScreen::screen_initial_notfound_init()
{
    part("mcPrompt")->setLabel("alone");
    showMessage("txtSelectMsg", loc("PUB_Msg_NoAvailableArticles"));
    showBar(TopBar::Mode::Normal);
    main.removeCanvas();
    main.transitions.captureFromScreen();
}

// Leaving

void InitialScreen::leaveForDrinks()
{
    main.sprLoadScreen->showLoadingDo(
        step(), [this] { screen_initial_leave(); }, Overlay::Alternate, LoadOverlay::Bar::Loading,
        m_background->image());
}

void InitialScreen::screen_initial_leave()
{
    SelDataHeap& selection = main.selData;
    // Clears what the previous visit chose further on, so that browsing starts from the whole
    // category. The category itself, ctId and ctData, stays.
    selection.continentData = selection.countryData = selection.typeData = {};
    selection.continentId = selection.countryId = selection.typeId = 0;
    selection.menuTypeId = selection.menuArticleId = 0;
    selection.allCountries = false;
    // A category can switch the map off but not on again: if the account has disabled it, a
    // category that says nothing leaves it disabled.
    selection.mapDisabled |= selection.ctData.value("mapdisabled").toBool();
    selection.clearFilters();

    // Decides the next screen as well as the flags: a category with highlights opens the list,
    // another one the map step of the type screen. Shown and skipped are always set as opposites.
    const bool highlights = isTruthy(selection.ctData.value("highlights"));
    selection.initialHighlightsShown = selection.highlight = selection.worldHighlight = highlights;
    selection.initialHighlightsSkipped = !highlights;
    Clock::after(Settings::initialLeaveDelay, step(), [this, highlights] {
        if (highlights)
            main.switchToScreen(Screens::List, {}, Snapshot::TakeAndHold);
        else
            main.switchToScreen(Screens::Type, Steps::typeMap, Snapshot::TakeAndHold);
    });
}

void InitialScreen::screen_initial_leave_eat()
{
    // Drops the menu data of an earlier visit before the menu screen opens.
    main.dbMenuTypeData = {};
    main.sprLoadScreen->showLoadingDo(
        step(), [this] { main.switchToScreen(Screens::MenuType, {}, Snapshot::TakeAndHold); }, Overlay::Bare);
}

// What the steps share

void InitialScreen::request(const FormFields& query, Callback answered)
{
    main.jsonClient.loadServerData(query, step(), [this, answered = std::move(answered)](const QJsonObject& answer) {
        // Stored before the callback runs, because the callbacks read main.dbData and get no
        // argument. An empty answer replaces the old data too, but is reported and stops the flow
        // here.
        main.dbData = answer;
        if (answer.isEmpty())
            main.jsonClient.reportUnusableAnswer();
        else
            answered();
    });
}

void InitialScreen::withBackground(const Callback& next)
{
    // The flag is set when the search begins, not when it ends. Later calls run next at once,
    // whether or not a picture was found.
    if (std::exchange(m_backgroundLookedFor, true))
        return next();
    const QUrl address = Util::asset(Settings::assetFile_Image_InitialBkg, "jpg");
    loadPicture({address, size(), Scaling::Fill}, step(), [this, next](const QImage& picture) {
        m_background->setImage(picture);
        // A return from another screen waits for this point, so that the background is already set
        // when the screen slides in. Otherwise a loaded picture gets a short delay before the flow
        // continues, and a missing one none.
        if (main.goingBack) {
            showBar(TopBar::Mode::NoButtons);
            main.transitions.showTransition(ScreenTransitions::Style::SlideBack, next);
        } else if (picture.isNull()) {
            next();
        } else {
            Clock::after(Settings::initialBkgLoadDelay, step(), next);
        }
    });
}

bool InitialScreen::appearForTheFirstTime(const Callback& next)
{
    // On false next has not been run, and the caller must continue by itself. beginReturn() sets
    // the flag too, so a guest who goes back does not see the entrance.
    if (std::exchange(m_hasAppeared, true))
        return false;
    // Two animations in a row: next runs after the top bar has come in, which itself starts after
    // the zoom.
    main.transitions.showTransition(ScreenTransitions::Style::ZoomOut,
                                    [this, next] { main.sprTopBar->showWithAnimation(whileOpen(step(), next)); });
    return true;
}

void InitialScreen::afterPause(Callback next)
{
    Clock::after(Settings::initialStepDelay, step(), std::move(next));
}

void InitialScreen::newPane()
{
    // Forward, choices enter from the right and leave to the left. On a return it is the other way
    // round.
    m_pane = new SlidingPane(m_goBackFlag ? Side::Left : Side::Right, gpuStage());
}

void InitialScreen::slideRowIn(Callback arrived)
{
    constexpr Duration onReturn = Settings::iconAnimationTime * 13 / 10;
    showBar(TopBar::Mode::NoButtons);
    // Reads and clears the flag in one go, so that the row after a return enters from the right
    // again. newPane() needs the flag for its side and must therefore be called before. A return
    // takes 13/10 of the usual time: 400 ms become 520 ms.
    m_pane->slideIn(std::exchange(m_goBackFlag, false) ? onReturn : Settings::iconAnimationTime, step(),
                    std::move(arrived));
}

void InitialScreen::showMessage(const QString& field, const QString& text)
{
    textField(field).setText(text)->setVisible(true);
}

void InitialScreen::hideMessages()
{
    // Also takes away the "alone" label that the step without results has set.
    part("mcPrompt")->setLabel({});
    textField("txtSelectMsg")->setVisible(false);
    textField("txtBottomMsg")->setVisible(false);
}

} // namespace tarvex
