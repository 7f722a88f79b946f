#include "app/Application.h"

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

#include <malloc.h>

namespace tarvex {

namespace {

template <typename Screen>
GenericScreen* create()
{
    return new Screen;
}

/// Keeps the C library from holding on to the memory of pictures and video frames.
void tuneHeap()
{
#ifdef __GLIBC__
    // Every video brings new threads. Each would get a heap of its own, and every heap keeps the frames' memory.
    mallopt(M_ARENA_MAX, 1);
    // Larger blocks go back to the system when freed. Left alone, this limit rises to the largest block freed so far.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

} // namespace

void configureGraphics()
{
    // Coloured fringes would be scaled and moved with every snapshot.
    qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
}

std::unique_ptr<Main> createApplication(const Descriptor& descriptor, Runtime& runtime)
{
    tuneHeap();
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
    return main;
}

} // namespace tarvex
