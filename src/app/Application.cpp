#include "app/Application.h"

#include "base/Heap.h"
#include "controls/lists/RowCard.h"
#include "controls/map/WorldOutlines.h"
#include "display/Fonts.h"
#include "screens/detail/DetailScreen.h"
#include "screens/home/HomeScreen.h"
#include "screens/home/VideoScreen.h"
#include "screens/initial/InitialScreen.h"
#include "screens/list/ListScreen.h"
#include "screens/menu/MenuDetailScreen.h"
#include "screens/menu/MenuListScreen.h"
#include "screens/menu/MenuTypeScreen.h"
#include "screens/offlineconf/OfflineConfScreen.h"
#include "screens/splash/SplashScreen.h"
#include "screens/typemap/TypeScreen.h"

namespace tarvex {

namespace {

template <typename Screen>
GenericScreen* create()
{
    return new Screen;
}

/// What the first use of a screen would prepare on the interface thread, prepared on others ahead of it. Only once the
/// window shows, so that the first frame waits for none of it.
void prepareAhead(Main& main)
{
    QObject::connect(&main.stage, &Stage::ready, &main, [&main] {
        Fonts::prepare(&main);
        WorldOutlines::readSoon();
        main.media.prepare();
    });
    QObject::connect(&main.appTheme, &Theme::themeLoaded, &main, &RowCard::prepare);
}

} // namespace

void configureGraphics()
{
    // Coloured fringes would be scaled and moved with every snapshot.
    qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
}

std::unique_ptr<Main> createApplication(const Descriptor& descriptor, Runtime& runtime)
{
    Heap::tune();
    Settings::reset(descriptor);
    auto main = std::make_unique<Main>(descriptor, runtime);
    main->registerScreen(Screens::Splash, create<SplashScreen>);
    main->registerScreen(Screens::MenuDetail, create<MenuDetailScreen>);
    main->registerScreen(Screens::MenuType, create<MenuTypeScreen>);
    main->registerScreen(Screens::MenuList, create<MenuListScreen>);
    main->registerScreen(Screens::OfflineConf, create<OfflineConfScreen>);
    main->registerScreen(Screens::Home, create<HomeScreen>);
    main->registerScreen(Screens::Video, create<VideoScreen>);
    main->registerScreen(Screens::Initial, create<InitialScreen>);
    main->registerScreen(Screens::Type, create<TypeScreen>);
    main->registerScreen(Screens::Detail, create<DetailScreen>);
    main->registerScreen(Screens::List, create<ListScreen>);
    prepareAhead(*main);
    return main;
}

} // namespace tarvex
