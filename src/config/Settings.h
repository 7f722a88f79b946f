#pragma once

#include "config/Branding.h"
#include "config/CategoryType.h"
#include "config/FontSizes.h"
#include "config/SettingsFiles.h"
#include "config/SettingsLayout.h"

#include <QList>
#include <QPointF>
#include <QStringList>

namespace tarvex {
struct Descriptor;
}

/// The application's configuration: constants, and the switches that the descriptor, the settings file, the theme and
/// the server's answers set while it runs.
namespace tarvex::Settings {

/// Puts every switch back to its default and applies the descriptor.
void reset(const Descriptor& descriptor);

// Build switches

inline constexpr int splashLogo = 0;
inline constexpr bool enableVersionCheck = true;
inline constexpr bool enableTransitions = true;
inline constexpr bool enableHdVideo = false;
inline constexpr bool offlineUpdateAtFirstLoad = true;
inline constexpr bool disableAudio = false;

// Developer switches

inline constexpr bool debugMode = false;
inline constexpr bool dbDebug = false;
inline constexpr bool enableDump = false;
inline constexpr bool enableFlStats = false;
inline constexpr bool enableGpuStats = false;
inline constexpr bool hideMouseCursorInDesktop = false;

// Set by the descriptor

extern Branding branding;
extern QString centralServerUrl;
/// The design resolution, in which everything is laid out.
extern QSize appResolution;
extern bool iPadVersion;
extern bool desktopVersion;

const BrandRow& brandRow(Branding brand);
/// The row of the brand that runs.
const BrandRow& brandVars();

// Set by the settings file and the data server

extern QString serverUrl;
extern QString businessName;
extern bool offlineMode;
extern bool enableAudio;
extern bool enableVideo;
extern bool enableIntroVideo;
extern bool keepAwake;
extern FontSizes fontSizes;

enum class IdleMode { Normal, KeepAwake };
IdleMode idleMode();

// Where the design area lies in the window

extern QPoint viewportOffset;
extern QPointF viewportScale;

// Set by the theme

inline constexpr int classicTheme = 1;
inline constexpr int modernTheme = 2;
extern int themeNum;

inline bool isClassicTheme()
{
    return themeNum == classicTheme;
}

extern Rgb themeTopBarColor;
extern Rgb themeDefaultTextColor;
extern double themeMapListButtonVerticalSpaceCoef;
extern Rgb themeListLabelsColor;
extern Rgb themeListScrollThumbColor;
extern Rgb themeListBackgroundColor;
extern bool themeListBackgroundImage;
extern bool themeListSideBackgroundImage;
extern int themeListSideSubtitleTextSize;
extern Rgb themeListDropdownSelectedItemColor;
extern Rgb themeDetailLabelsColor;
extern Rgb themeDetailBkgQuadColor;
extern double themeDetailLeftBkgQuadAlpha;
extern double themeDetailRightBkgQuadAlpha;
extern QList<Rgb> themeRainbowPalette;

// Fonts

/// Indexed by theme number.
inline constexpr QLatin1StringView themeFont[] = {{}, "Myriad Pro"_L1, "Avenir Book"_L1};
inline constexpr QLatin1StringView themeBoldFont[] = {{}, "Myriad Pro Bold"_L1, "Avenir Black"_L1};
inline constexpr auto unicodeFont = "Arial Unicode MS"_L1;
inline constexpr int unicodeFontVerticalOffset = -4;

/// The languages, and the currency signs, that the theme fonts cannot write.
extern const QStringList uniFontLang;
extern const QStringList uniFontCurrencies;

// Categories

inline constexpr int ctWine_Num = CategoryId::Wine;
inline constexpr int ctMenu_Num = CategoryId::FoodMenu;
inline constexpr int ctMenu_TypeCode = static_cast<int>(CategoryType::FoodMenu);
inline constexpr int defaultPlaceholderWineType = 6;

} // namespace tarvex::Settings
