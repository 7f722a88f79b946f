/*
 * Shows the dishes of the chosen menu type and narrows or rewords them in place. A first visit
 * requests the answer, while a return from a dish finds the list in main and skips straight to the
 * pictures; both paths open the screen when the last awaited picture is done. The full answer
 * stays in main.dbMenuListData, and each change of feature or language derives main.dbSearchData
 * from it anew. The choices live in main.selData, so they outlast the screen object.
 */
#include "screens/menu/MenuListScreen.h"

#include "base/Json.h"
#include "base/ListFilters.h"
#include "base/Text.h"
#include "config/UIStrings.h"
#include "controls/HandHint.h"
#include "controls/buttons/LangButton.h"
#include "controls/buttons/MenuFeatureButton.h"
#include "controls/lists/MenuList.h"
#include "shell/Util.h"

namespace tarvex {

namespace {

QUrl featureIcon(int id)
{
    if (id == highlightFeatureId)
        return Util::asset(Settings::assetFile_Image_Icon_MenuFeature_Highlight, "png");
    // An empty address means that the feature has no icon of its own, and the generic one stands
    // in.
    const QUrl own = Util::asset(Settings::assetPrefix_Image_Icon_MenuFeature + u'_' + zeroPad(id, 2), "png");
    return own.isEmpty() ? Util::asset(Settings::assetFile_Image_Icon_MenuFeature_Generic, "png") : own;
}

} // namespace

MenuListScreen::MenuListScreen()
{
    setSkin("MenuListScreenSkin");
}

void MenuListScreen::preinit()
{
    // A list in main means a return from a dish: the answer and both choices are still there and
    // must not be reset by the lines below.
    if (list())
        return prepareBars();

    SelDataHeap& selection = main.selData;
    selection.menuFeatures.clear();
    selection.menuAltLanguage = false;
    selection.params = {
        {"query", "list"}, {"lang", selection.langId}, {"ct", Settings::ctMenu_Num}, {"type", selection.menuTypeId}};
    main.jsonClient.loadServerData(selection.params, step(),
                                   [this](const QJsonObject& answer) { dishesLoaded(answer); });
}

void MenuListScreen::init()
{
    textField("txtTypeTitle").setText(main.selData.menuTypeName);
    main.titleBarText = barTitle();
    addLanguageButton();
    addList();
}

void MenuListScreen::close()
{
    // Going to a dish leaves the list alive for the way back, which preinit() recognises by its
    // presence.
    if (!m_goingToDish)
        destroyDisplayObject(main.menuList);
}

void MenuListScreen::dishesLoaded(const QJsonObject& answer)
{
    // The first copy stays whole as the source for filtering, the second is what the list shows
    // after a filter or language change.
    main.dbMenuListData = main.dbSearchData = answer;
    if (records(answer["items"]).isEmpty()) {
        main.switchToScreen(Screens::Initial, Steps::initialNotFound, Snapshot::Keep);
    } else if (const int id = toInt(answer["singleitemid"]); id != 0) {
        // This screen is not in the history yet, so Back from the dish returns to the step that led here.
        main.selData.menuArticleId = id;
        // A menu with a single dish skips the list and opens that dish directly.
        main.switchToScreen(Screens::MenuDetail, {}, Snapshot::KeepAndHold);
    } else {
        prepareBars();
    }
}

void MenuListScreen::prepareBars()
{
    gpuStage()->setSkin("MenuListGround");
    awaitPicture(part<Picture>("mcTopBkg"), Util::asset(Settings::assetFile_Image_MenuListTop, "jpg"));
    awaitPicture(part<Picture>("mcBottomBkg"), Util::asset(Settings::assetFile_Image_MenuListBottom, "jpg"));
    addFeatureButtons();
}

void MenuListScreen::awaitPicture(Picture* holder, const QUrl& address)
{
    // Counts up per request and down per result, failures included. Two features make four
    // pictures with the top and bottom ones, and the fourth result opens the screen. The results
    // must therefore come in after prepareBars() has made its last request, or the count would
    // reach zero early.
    ++m_awaitedPictures;
    holder->showImage(address, whileOpen(step(), [this](bool) {
                          if (--m_awaitedPictures == 0)
                              initScreen();
                      }));
}

QString MenuListScreen::barTitle() const
{
    if (anyDishHas(main.dbMenuListData, "menu_theme_enabled"))
        return UIStrings::loc("PUB_Menu_MenuList_Title");
    const QString& type = main.selData.menuTypeName;
    // The type "Lunch" puts "Lunch: " before the general title; without a type name the title
    // stands alone.
    return (type.isEmpty() ? QString() : type + ": ") + UIStrings::loc("PUB_Menu_List_Title");
}

void MenuListScreen::addFeatureButtons()
{
    m_features = offeredFeatures(main.dbMenuListData, Settings::appResolution.width());
    Clip* container = part("mcIconsContainer");
    for (const MenuFeature& feature : std::as_const(m_features)) {
        auto* button = new MenuFeatureButton(feature.id, container);
        // The container's width serves as the position of the next button, hence the widening by
        // one separation at the end of each round.
        button->setX(container->width());
        button->setButtonText(feature.caption);
        awaitPicture(button->iconContainer(), featureIcon(feature.id));
        button->doFunction = whileOpen(step(), [this, feature] { pressFeature(feature); });
        container->setWidth(container->width() + Settings::menuFeatureIconSeparation);
    }
    // Needed on a return from a dish, when main.selData may already hold chosen features.
    tickChosenFeatures();
}

void MenuListScreen::addLanguageButton()
{
    const QJsonObject& answer = main.dbMenuListData;
    auto* button = part<LangButton>("btnLang");
    // A language code alone is not enough: unless some dish has an alternate name, switching would
    // change nothing.
    button->setVisible(isTruthy(answer["altlanguage_code"]) && anyDishHas(answer, "name_altlang"));
    button->setPosition(Settings::menuListLanguageButtonPosition);
    button->setScale(Settings::menuListLanguageScaleFactor);
    button->doFunction = whileOpen(step(), [this] { switchLanguage(); });
    nameShownLanguage();
}

void MenuListScreen::addList()
{
    // Read before the list is created, because list() finds one in either case afterwards.
    const bool isKept = list();
    if (!isKept)
        main.menuList = new MenuList(main.dbMenuListData, isTruthy(main.dbMenuListData.value("hideprice")));
    gpuStage()->addChild(list())->setOpacity(0);
    list()->clearSelection();
    // A kept list gets its handlers here as well, since they are bound to this screen and its
    // current step.
    list()->addItemSelectEvent(whileOpen(step(), [this](int id) { openDish(id); }));
    listen(list(), &MenuList::touched, step(), [this] { part<HandHint>("mcHand")->stop(); });
    // A kept list is already built and can be shown at once, while a new one is revealed only when
    // its creation is complete.
    if (isKept)
        reveal();
    else
        list()->addCreationCompleteEvent(whileOpen(step(), [this] { reveal(); }));
}

void MenuListScreen::reveal()
{
    main.sprLoadScreen->hideLoading(TopBar::Mode::NoButtons);
    // The list, transparent since addList(), fades in after the slide, and the hand hint waits
    // until that fade has ended.
    main.transitions.showTransition(main.transitions.slide(), [this] {
        main.sprTopBar->showUI(TopBar::Mode::Normal);
        Util::fadeIn(list(), step(), [this] { updateHandHint(); });
    });
}

void MenuListScreen::pressFeature(const MenuFeature& feature)
{
    main.selData.menuFeatures = toggleFeature(main.selData.menuFeatures, feature, m_features);
    tickChosenFeatures();
    filterDishes();
    updateHandHint();
}

void MenuListScreen::switchLanguage()
{
    main.selData.menuAltLanguage = !main.selData.menuAltLanguage;
    nameShownLanguage();
    // The language alters names but not which dishes match, so the old scroll position still fits
    // after the update.
    const double position = list()->scrollPosition();
    filterDishes();
    list()->scrollTo(position);
}

void MenuListScreen::tickChosenFeatures()
{
    for (auto* button : findChildren<MenuFeatureButton*>())
        button->setFilterEnabled(main.selData.menuFeatures.contains(button->featureId));
}

void MenuListScreen::nameShownLanguage()
{
    const QJsonObject& answer = main.dbMenuListData;
    // Forms the member names: "altlanguage" leads to "altlanguage_code" and "altlanguage_name".
    const QString language = main.selData.menuAltLanguage ? "altlanguage" : "currentlanguage";
    part<LangButton>("btnLang")->setLanguage(toText(answer[language + "_code"]), toText(answer[language + "_name"]));
}

void MenuListScreen::filterDishes()
{
    // Starts from the full answer each time, so unchecking a feature brings dishes back and
    // switching back restores the original names.
    const QJsonObject dishes = filterMenuElements(main.selData.menuFeatures, main.dbMenuListData);
    main.dbSearchData = main.selData.menuAltLanguage ? withAlternateNames(dishes) : dishes;
    list()->updateList(main.dbSearchData);

    // The list and the message take turns: no matching row hides the one and shows the other.
    const bool noMatch = list()->rowCount() == 0;
    list()->setVisible(!noMatch);
    part("mcMsgSearch")->setVisible(noMatch);
    textField("txtMsg").setText(UIStrings::loc("PUB_Search_Msg_NoMatch"));
}

void MenuListScreen::updateHandHint()
{
    auto* hint = part<HandHint>("mcHand");
    // The hint plays only when there are more rows than the screen can hold, so it is checked
    // again after each filter press.
    if (list()->rowCount() > Settings::menuListMaxItemsOnScreen)
        hint->play();
    else
        hint->stop();
}

void MenuListScreen::openDish(int id)
{
    main.selData.menuArticleId = id;
    // Set before the switch, as close() would otherwise destroy the list.
    m_goingToDish = true;
    hideList();
    main.sprLoadScreen->showLoading();
    main.switchToScreen(Screens::MenuDetail, {}, Snapshot::TakeAndHold);
}

void MenuListScreen::hideList()
{
    // The list may not exist yet, because going back is possible before the dishes have loaded.
    if (Settings::iPadVersion && list())
        list()->setOpacity(0);
}

MenuList* MenuListScreen::list() const
{
    return main.menuList.as<MenuList>();
}

} // namespace tarvex
