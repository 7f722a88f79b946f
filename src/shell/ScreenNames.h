/*
 * Shared string constants for navigation, so that a misspelt screen or step name fails to compile
 * instead of failing when the switch is made.
 */
#pragma once

#include "config/SettingsFiles.h"

/// The names under which the screens are registered, and the steps at which others enter them. Screens reach each
/// other by these alone.
namespace tarvex::Screens {

// Main treats this one apart: entering it takes no new picture, and handleBack() does nothing on
// it.
inline constexpr auto Splash = "SplashScreen"_L1;
inline constexpr auto Home = "HomeScreen"_L1;
// Main::addHistory() drops entries for this screen, so going back passes over it.
inline constexpr auto Video = "VideoScreen"_L1;
inline constexpr auto Initial = "InitialScreen"_L1;
inline constexpr auto Type = "TypeScreen"_L1;
inline constexpr auto List = "ListScreen"_L1;
inline constexpr auto Detail = "DetailScreen"_L1;
inline constexpr auto MenuType = "MenuTypeScreen"_L1;
inline constexpr auto MenuList = "MenuListScreen"_L1;
inline constexpr auto MenuDetail = "MenuDetailScreen"_L1;
inline constexpr auto OfflineConf = "OfflineConfScreen"_L1;

} // namespace tarvex::Screens

namespace tarvex::Steps {

// A step travels as a string beside the screen's name through Main::switchToScreen() to the
// screen's enter().
inline constexpr auto splashStarting = "screen_splash_starting"_L1;
inline constexpr auto splashVersion = "screen_splash_version"_L1;
inline constexpr auto splashAssets = "screen_splash_assets"_L1;
inline constexpr auto splashAssetsFromVer = "screen_splash_assets_fromver"_L1;
inline constexpr auto splashOptions = "screen_splash_options"_L1;
inline constexpr auto initialLanguage = "screen_initial_language"_L1;
inline constexpr auto initialNotFound = "screen_initial_notfound"_L1;
inline constexpr auto typeMap = "screen_type_map"_L1;
inline constexpr auto offlineConfOptions = "screen_offlineconf_options"_L1;
inline constexpr auto offlineConfUpdateFromSplash = "screen_offlineconf_updatedata_fromsplash"_L1;

} // namespace tarvex::Steps
