/*
 * Collects the sizes, positions and times that screens share, grouped by the screen they belong
 * to. Settings::reset() chooses one of the two resolutions below as the design area, so a measure
 * used on every variant has to suit both. Times are chrono values, which lets the compiler convert
 * and check their units.
 */
#pragma once

#include "config/Branding.h"

#include <QRect>

#include <chrono>

// Layout, in pixels of the design resolution, and timing.
namespace tarvex::Settings {

using namespace std::chrono_literals;

// Shell

inline constexpr QSize appResolution_Android{1280, 800};
// Narrower than the Android area by 256 pixels and lower by 32, so a position near the right or
// bottom edge there can lie outside this one.
inline constexpr QSize appResolution_iOS{1024, 768};
inline constexpr int topBarHeight = 42;
inline constexpr auto topBarAnimationTime = 600ms;
inline constexpr auto buttonHighlightTime = 300ms;
inline constexpr QPoint langMiniTopLeft{38, 30};
inline constexpr auto slideTransitionAnimationTime = 700ms;
inline constexpr auto zoomTransitionAnimationTime = 600ms;
inline constexpr auto transitionDisposeDelay = 150ms;
inline constexpr auto animationStartDelay = 100ms;

// Home screen and start flow

inline constexpr auto homeLongPressTime = 3000ms;
inline constexpr auto initialStepDelay = 50ms;
inline constexpr auto initialBkgLoadDelay = 200ms;
inline constexpr auto initialChoiceLoadDelay = 300ms;
inline constexpr auto initialLeaveDelay = 300ms;
inline constexpr int initialMaxLangsInSingleRow = 7;
inline constexpr auto choiceAnimationTime = 450ms;
inline constexpr auto iconAnimationTime = 650ms;
inline constexpr QSize initialEatDrinkTextFieldSize{463, 88};
inline constexpr int initialEatDrinkFontSize = 70;
/// A negative y counts from the bottom.
inline constexpr QPoint initialEatTextPosition{23, -96};
inline constexpr Rgb initialEatTextColor = 0x393F4F;
// Positive, so this one counts from the top, unlike the position of the other text.
inline constexpr QPoint initialDrinkTextPosition{22, 14};
inline constexpr Rgb initialDrinkTextColor = 0xE3E4FB;

// Type map

inline constexpr int typeSelectionSideMenuWidth = 270;
inline constexpr int typeSelectionMaxElementsInColumn = 12;
inline constexpr int typeSelectionTitleX = 3;
inline constexpr auto typeAllCountriesButtonAnimationStartDelay = 300ms;
inline constexpr auto typeAllCountriesButtonAnimationTime = 1000ms;
inline constexpr int themeTypeMapAllCountriesButtonPosY = 63;

// Result list, side panel and filters

inline constexpr int themeListPosLeft = 364;
inline constexpr int filterControlsBoxHeight = 480;
inline constexpr int filterControlsTallBoxHeight = 524;
// Counted from its top edge, the normal box ends at 96 + 480 = 576 and the tall one at 98 + 524 =
// 622, both within the 768 pixels of the lower resolution. Change a height and its y together.
inline constexpr int filterControlsBoxY = 96;
inline constexpr int filterControlsTallBoxY = 98;
inline constexpr int filterMaxItemsWithoutShowingScrollIcon = 7;
inline constexpr int highlightButtonPositionFromBottomY = 70;
// Delay and duration add up: 300 + 1000 makes 1300 ms for the button, against 50 + 900 = 950 ms
// for the list.
inline constexpr auto listHlButtonAnimationStartDelay = 300ms;
inline constexpr auto listHlButtonAnimationTime = 1000ms;
inline constexpr auto listAnimationStartDelay = 50ms;
inline constexpr auto listAnimationTime = 900ms;
inline constexpr auto dropdownCloseAnimationTime = 400ms;
// Not quite zero: a dropdown 300 pixels wide would shrink to about 10.
inline constexpr double dropdownCloseAnimationEndScale = 0.032;
inline constexpr QPoint dropdownCloseAnimationEndPosition{12, 33};

// Touch lists and their rows

inline constexpr auto touchListShowDelay = 200ms;
inline constexpr auto touchListThumbnailLoadDelay = 200ms;
inline constexpr auto touchListAutoScrollAnimationTime = 1000ms;
inline constexpr int touchListScale3GridSideSlicesWidth = 150;
inline constexpr int touchListExtraWidthInAndroid = 255;
// Starting at themeListPosLeft, a row reaches 364 + 660 = 1024, exactly the iOS width. With the
// 255 of touchListExtraWidthInAndroid it reaches 1279, one pixel short of the Android width.
// Changing one of the three moves that edge.
inline constexpr QSize themeListItemSize{660, 239};
inline constexpr int themeListLoadingScrollHeight = 70;

// Detail page

/// On the iOS variant, and on the others.
inline constexpr int detailScreenNameMaxTextWidth[] = {475, 620};
inline constexpr int detailScreenVintageSmallerBy = 7;
inline constexpr int detailScreenSecondPriceIconSeparation = 8;

// Food menus

inline constexpr int menuListTopBarHeight = 100;
inline constexpr int menuListMaxItemsOnScreen = 6;
inline constexpr QPoint menuListLanguageButtonPosition{35, 53};
inline constexpr double menuListLanguageScaleFactor = 0.75;
inline constexpr int menuFeatureIconSeparation = 100;
inline constexpr int menuFeatureIconWidth = 72;
inline constexpr int menuDetailAllergenIconSeparation = 64;
inline constexpr auto menuDetailPairingsButtonAnimationTime = 500ms;
inline constexpr auto menuDetailPairingsPanelAnimationTime = 800ms;
inline constexpr double menuDetailPairingsBackgroundAlpha = 0.4;
inline constexpr int themeMenuDetailPairingsListHorizontalOffset = 51;
inline constexpr int themeMenuListAllgIconSpots = 9;
// Three of these side by side take 1023 pixels, one less than the iOS width, and two such rows
// hold the six of menuListMaxItemsOnScreen. A wider item would no longer fit three times.
inline constexpr QSize themeMenuListItemSize{341, 248};

// Menu types

inline constexpr int menuTypeColumnWidth = 282;
inline constexpr int menuTypeItemHeight = 200;
inline constexpr int menuTypeColumnEdgeWidth = 4;

// Slide show and media

inline constexpr auto imageMoveAnimationTime = 15000ms;
inline constexpr auto imageCrossfadeAnimationTime = 5000ms;
// At this scale a picture 1280 pixels wide grows to 1664, so 384 of them fall outside a design
// area of that width.
inline constexpr double imageAnimationScaleFactor = 1.3;
// Together with the slack below this makes 1600 ms, more than a very short clip can supply.
inline constexpr auto videoLoopCrossfadeTime = 1300ms;
inline constexpr auto videoLoopCrossfadeSlack = 300ms;
inline constexpr auto videoTextureTimeOut = 2000ms;
inline constexpr auto soundFadeDelay = 3000ms;

} // namespace tarvex::Settings
