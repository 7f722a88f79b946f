/*
 * Lets the guest choose a menu type from a list of thumbnails beside a slide show or a fallback
 * picture. The types come from the server or from main on a return, then one sheet with all
 * thumbnails is loaded or painted and cut up into list rows. After that the picture side decides
 * when the screen opens. A menu with one type skips all this and goes directly to its dishes. The
 * chosen type passes to the next screen through main.selData.
 */
#include "screens/menu/MenuTypeScreen.h"

#include "base/Background.h"
#include "base/Json.h"
#include "base/Storage.h"
#include "controls/SlideShow.h"
#include "controls/lists/MenuTypeList.h"
#include "shell/Util.h"
#include "spritegen/MenuTypeSheetLayout.h"
#include "spritegen/MenuTypeSpritesheet.h"

namespace tarvex {

namespace {

QRectF pictureArea()
{
    using namespace Settings;
    // What remains left of the list column and below the top bar. On a 1024 by 768 screen with a
    // bar of 48, a column of 300 and an edge of 24, it starts at (0, 48) and measures 700 by 720.
    return QRect(0, topBarHeight, appResolution.width() - menuTypeColumnWidth - menuTypeColumnEdgeWidth,
                 appResolution.height() - topBarHeight);
}

} // namespace

WayBack MenuTypeScreen::wayBack(const QString&) const
{
    return {WayBack::Picture::Black, LoadOverlay::Mode::Alternate};
}

void MenuTypeScreen::preinit()
{
    main.numSelection = 0;
    // Retry repeats the last request, so a sheet that fails on the way back needs that of the types before it.
    if (main.dbMenuTypeData.isEmpty())
        requestTypes();
    else
        loadSheet([this] { requestTypes(); });
}

void MenuTypeScreen::init()
{
    main.titleBarText = Settings::businessName;
    Clock::after(Settings::touchListShowDelay, step(), [this] {
        main.sprLoadScreen->hideLoading(TopBar::Mode::NoButtons);
        main.transitions.showTransition(main.transitions.slide(), [this] { bringToLife(); });
    });
}

void MenuTypeScreen::requestTypes()
{
    main.jsonClient.loadServerData({{"query", "menutype"}, {"lang", main.selData.langId}}, step(),
                                   [this](const QJsonObject& answer) { typesLoaded(answer); });
}

void MenuTypeScreen::typesLoaded(const QJsonObject& answer)
{
    main.dbMenuTypeData = answer;
    // Without an array there are no types to show. An empty array passes this test and goes on to
    // loadSheet(), which looks up a layout for its count.
    if (!answer["type_items"].isArray())
        showNotFound();
    else if (types().size() == 1)
        openType(types().constFirst(), Snapshot::KeepAndHold);
    else
        loadSheet([this] { main.jsonClient.reportUnusableAnswer(); });
}

void MenuTypeScreen::loadSheet(const Callback& failed)
{
    // buildList() dereferences the same lookup without asking again, so a count that has no layout
    // must be turned away here.
    if (!MenuTypeSheetLayout::forTypeCount(types().size()))
        return showNotFound();

    // Holds its own copy of the failure callback, because the sheet arrives after loadSheet() has
    // returned. A null image counts as failure.
    const auto loaded = [this, failed](const QImage& sheet) {
        if (sheet.isNull())
            return failed();
        // The list has to exist before the picture side is loaded, since that step leads to
        // initScreen() and in the end to fading the list in.
        buildList(sheet);
        loadPictureSide();
    };
    if (Settings::offlineMode) {
        // bind_front stores copies of the answer and the directory, so the painting does not read
        // main from the background.
        runInBackground(step(), std::bind_front(MenuTypeSpritesheet::paint, main.dbMenuTypeData, Storage::directory()),
                        loaded);
    } else {
        const QString script = Settings::menuTypeSpritesheetScript + "?lang=" + QString::number(main.selData.langId);
        loadPicture({answerPictureAddress(script), {}}, step(), loaded);
    }
}

void MenuTypeScreen::buildList(const QImage& sheet)
{
    QList<MenuTypeItem> rows;
    const MenuTypeSheetLayout layout = *MenuTypeSheetLayout::forTypeCount(types().size());
    for (const QJsonObject& type : types()) {
        // The number of rows so far is the tile's index: the first type takes tile 0, the second
        // tile 1. The sheet must therefore follow the order of the types.
        const QImage thumbnail = sheet.copy(layout.tile(rows.size()));
        rows.append({toInt(type["id"]), toText(type["text"]), toText(type["articles"]), thumbnail});
    }

    m_list = gpuStage()->addChild(new MenuTypeList(rows));
    m_list->setOpacity(0);
    m_list->addItemSelectEvent(whileOpen(step(), [this](int id) { chooseType(id); }));
}

void MenuTypeScreen::loadPictureSide()
{
    const QStringList names = texts(main.dbMenuTypeData.value("images"));
    if (names.isEmpty())
        return showDefaultPicture();

    m_slideShow = new SlideShow(toText(main.dbMenuTypeData.value("image_path")), names, pictureArea(), gpuStage());
    m_slideShow->setOpacity(0);
    // The screen opens with the first picture of the show. If loading fails instead, the fallback
    // picture takes over and opens it.
    listen(m_slideShow.get(), &SlideShow::slideshowFirstLoad, step(), [this] { initScreen(); });
    listen(m_slideShow.get(), &SlideShow::slideshowLoadError, step(), [this] { showDefaultPicture(); });
}

void MenuTypeScreen::showDefaultPicture()
{
    // Also reached when the answer names no pictures and no slide show was ever made.
    destroyDisplayObject(m_slideShow);
    auto* picture = new Clip(this);
    picture->setObjectName("mcFallbackBkg");
    picture->setPosition(pictureArea().topLeft());
    picture->setSize(pictureArea().size());
    picture->setSkin("MenuFallbackBkg");
    initScreen();
}

void MenuTypeScreen::bringToLife()
{
    main.sprTopBar->showUI(TopBar::Mode::Normal);
    // Without a slide show the list fades in at once; otherwise it waits until the show has faded
    // in.
    if (!m_slideShow)
        return Util::fadeIn(m_list, step());
    m_slideShow->animateSlideShowImage();
    Util::fadeIn(m_slideShow, step(), [this] { Util::fadeIn(m_list, step()); });
}

void MenuTypeScreen::chooseType(int id)
{
    if (Settings::iPadVersion)
        gpuStage()->setOpacity(0);
    main.sprLoadScreen->showLoading();
    const QList<QJsonObject> all = types();
    // The id must belong to one of the types, which holds for the rows made in buildList(). The
    // list is kept in a variable so that the iterator points into something that still exists.
    openType(*std::ranges::find(all, id, [](const QJsonObject& type) { return toInt(type["id"]); }),
             Snapshot::TakeAndHold);
}

void MenuTypeScreen::openType(const QJsonObject& type, Snapshot snapshot)
{
    // The menu list builds its request and its title from these two, so they are set before the
    // switch.
    main.selData.menuTypeId = toInt(type["id"]);
    main.selData.menuTypeName = toText(type["text"]);
    main.switchToScreen(Screens::MenuList, {}, snapshot);
}

void MenuTypeScreen::showNotFound()
{
    main.switchToScreen(Screens::Initial, Steps::initialNotFound, Snapshot::Keep);
}

QList<QJsonObject> MenuTypeScreen::types() const
{
    return records(main.dbMenuTypeData.value("type_items"));
}

} // namespace tarvex
