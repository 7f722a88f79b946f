/*
 * Holds the changeable configuration as plain global variables and fills them from a descriptor.
 * reset() first completes the brand table, then sets the running brand, and only then derives the
 * values that depend on it. Later changes by other code last until the next reset().
 */
#include "config/Settings.h"

#include "config/Descriptor.h"

namespace tarvex::Settings {

namespace {

// brandRow() turns a Branding into an index, so the rows must stand in the order of that enum. The
// addresses are absent here because reset() fills them in.
std::array<BrandRow, 2> brandTable{{
    {.appName = "Tarvex", .splashForegroundColor = 0xFFFFFF, .mainCorporateColor = 0xC71C77},
    {.appName = "Brindel",
     .splashForegroundColor = 0x4D4D4D,
     .mainCorporateColor = 0xB2C84D,
     .corporateColorFilter = ColorAdjustment{.brightness = 90, .hue = 111}},
}};

// Assigns each theme value anew, so that a repeated reset() also undoes what a theme has changed.
void resetThemeValues()
{
    themeNum = modernTheme;
    themeTopBarColor = 0xC71C77;
    themeDefaultTextColor = 0x000000;
    themeMapListButtonVerticalSpaceCoef = 1.4;
    themeListLabelsColor = 0x771B56;
    themeListScrollThumbColor = 0x990B6A;
    themeListBackgroundColor = 0xE5E1D6;
    themeListBackgroundImage = false;
    themeListSideBackgroundImage = true;
    themeListSideSubtitleTextSize = 18;
    themeListDropdownSelectedItemColor = 0xFFE7C6;
    themeDetailLabelsColor = 0x771B56;
    themeDetailBkgQuadColor = 0xFFFFFF;
    themeDetailLeftBkgQuadAlpha = 0;
    themeDetailRightBkgQuadAlpha = 0;
    themeRainbowPalette.clear();
}

} // namespace

Branding branding;
QString centralServerUrl;
QSize appResolution;
bool iPadVersion;
bool desktopVersion;

QString serverUrl;
QString businessName;
bool offlineMode;
bool enableAudio;
bool enableVideo;
bool enableIntroVideo;
bool keepAwake;
FontSizes fontSizes;

QPoint viewportOffset;
QPointF viewportScale;

// Zero until reset() has run, which matches neither classicTheme nor modernTheme.
int themeNum;
Rgb themeTopBarColor;
Rgb themeDefaultTextColor;
double themeMapListButtonVerticalSpaceCoef;
Rgb themeListLabelsColor;
Rgb themeListScrollThumbColor;
Rgb themeListBackgroundColor;
bool themeListBackgroundImage;
bool themeListSideBackgroundImage;
int themeListSideSubtitleTextSize;
Rgb themeListDropdownSelectedItemColor;
Rgb themeDetailLabelsColor;
Rgb themeDetailBkgQuadColor;
double themeDetailLeftBkgQuadAlpha;
double themeDetailRightBkgQuadAlpha;
QList<Rgb> themeRainbowPalette;

const QStringList uniFontLang{"zh", "jp", "kr", "th", "ru"};
const QStringList uniFontCurrencies{"؋", "ƒ",   "₼", "лв", "៛",  "¥",   "₡", "₱",   "Kč", "¢", "₪", "₩",
                                    "₭", "ден", "₮",   "₦",  "zł", "₽", "﷼", "Дин", "₨",  "฿", "₴", "₫"};

void reset(const Descriptor& descriptor)
{
    // Fills both rows, not just the running brand's: UIStrings looks up the TARVEX homepage while
    // another brand runs.
    for (std::size_t brand = 0; brand < brandTable.size(); ++brand) {
        const Descriptor::BrandAddresses& addresses = descriptor.brands.at(brand);
        brandTable.at(brand).defaultServerUrl = serverAddress(addresses.dataServer);
        brandTable.at(brand).homepageUrl = addresses.homepage;
        brandTable.at(brand).updateUrl = addresses.storePages;
    }
    branding = descriptor.brand;
    centralServerUrl = serverAddress(descriptor.centralServer);
    // Android leaves both flags false. Desktop shares the Android resolution of 1280 by 800.
    iPadVersion = descriptor.variant() == Variant::IOS;
    desktopVersion = descriptor.variant() == Variant::Desktop;
    appResolution = iPadVersion ? appResolution_iOS : appResolution_Android;

    // brandVars() goes through branding and the table, so both must be set by now.
    serverUrl = brandVars().defaultServerUrl;
    businessName = brandVars().appName;
    offlineMode = false;
    enableAudio = enableVideo = enableIntroVideo = keepAwake = true;
    // Builds a fresh FontSizes, which drops sizes taken over by replace() and restores the
    // defaults written in that struct.
    fontSizes = {};
    viewportOffset = {0, 0};
    viewportScale = {1, 1};
    resetThemeValues();
}

const BrandRow& brandRow(Branding brand)
{
    // A value outside the table makes at() throw rather than read past the end.
    return brandTable.at(static_cast<std::size_t>(brand));
}

const BrandRow& brandVars()
{
    return brandRow(branding);
}

IdleMode idleMode()
{
    return keepAwake ? IdleMode::KeepAwake : IdleMode::Normal;
}

} // namespace tarvex::Settings
