/*
 * Fixes the names of server scripts, stored files and assets as compile-time constants, and builds
 * a server's address from its host. The constants are views of literals, so using them allocates
 * nothing until they are joined into a QString.
 */
#pragma once

#include <QString>

#include <chrono>

namespace tarvex {
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
} // namespace tarvex

// The names by which servers, scripts and stored files are known.
namespace tarvex::Settings {

// Servers and scripts

inline constexpr auto protocol = "https"_L1;
inline constexpr auto jsonScript = "jsongen.php"_L1;
inline constexpr auto ajaxScript = "ajaxdata.php"_L1;
inline constexpr auto apiScript = "api.php"_L1;
inline constexpr auto versionScript = "version.php"_L1;
inline constexpr auto assetsScript = "assets.php"_L1;
inline constexpr auto menuTypeSpritesheetScript = "menutype_spritesheet.php"_L1;
// Carries its unit in the type, so it can be passed to chrono interfaces without a conversion by
// hand.
inline constexpr auto jsonTimeout = 15000ms;
/// How long a picture or a download may receive nothing.
inline constexpr auto urlRequestTimeout = 15000ms;

inline QString serverAddress(const QString& host)
{
    return protocol + "://"_L1 + host;
}

// Files and directories, relative to the storage directory

inline constexpr auto localSettingsFile = "tq_settings.json"_L1;
inline constexpr auto localDefaultFile = "tq_default.json"_L1;
inline constexpr auto localLocStringsFile = "tq_locstrings.json"_L1;
inline constexpr auto localRoot = "local"_L1;
// Repeats the text of localRoot, as imgPath does. Renaming that directory means changing all
// three.
inline constexpr auto dataPath = "local/data"_L1;
inline constexpr auto sqliteFile = "tarvex.db"_L1;
inline constexpr auto imgPath = "local/images"_L1;
inline constexpr auto olWebRoot = "www"_L1;
inline constexpr auto olPublicDir = "public"_L1;
inline constexpr auto themeDir = "themes"_L1;
// Classic is at index 0 and modern at 1, whereas classicTheme is 1 and modernTheme is 2. A theme
// number is therefore not an index here, unlike in the font arrays, which have an empty entry at
// 0.
inline constexpr QLatin1StringView themeSubdirs[] = {"classic"_L1, "modern"_L1};
inline constexpr auto themeListItemTextureAtlas = "tq_theme_list_txa"_L1;

// Asset files, stored flat in the storage directory

inline constexpr auto assetFile_Video_Intro = "tq_vid_intro"_L1;
inline constexpr auto assetFile_Image_Sleeve = "tq_img_sleeve"_L1;
inline constexpr auto assetFile_Image_InitialBkg = "tq_img_bkg_initial"_L1;
inline constexpr auto assetFile_Image_InitialBkgEatDrink = "tq_img_bkg_initial_eatdrink"_L1;
inline constexpr auto assetFile_Image_ListBkg = "tq_img_bkg_list"_L1;
inline constexpr auto assetFile_Image_SideListBkg = "tq_img_bkg_sidelist"_L1;
inline constexpr auto assetFile_Image_MenuListTop = "tq_img_bkg_menu_list_top"_L1;
inline constexpr auto assetFile_Image_MenuListBottom = "tq_img_bkg_menu_list_bottom"_L1;
inline constexpr auto assetFile_Image_Icon_MenuFeature_Highlight = "tq_img_icon_menu_feature_hl"_L1;
inline constexpr auto assetFile_Image_Icon_MenuFeature_Generic = "tq_img_icon_menu_feature_generic"_L1;
inline constexpr auto assetFile_Image_CustomPriceBtn = "tq_img_pricebtn_custom"_L1;
// The initial, list, side list and menu list backgrounds above begin with this same text, so a
// search by the prefix alone finds them too.
inline constexpr auto assetPrefix_Image_Details = "tq_img_bkg"_L1;
inline constexpr auto assetPrefix_Video_Details = "tq_vid_bkg"_L1;
inline constexpr auto assetPrefix_Audio_Details = "tq_aud_bkg"_L1;
inline constexpr auto assetPrefix_Audio_Type = "tq_aud_type"_L1;
inline constexpr auto assetPrefix_Image_TagIcon = "tq_img_icon_tag"_L1;
// Also the beginning of the highlight and generic icon names above, which end in "_hl" and
// "_generic".
inline constexpr auto assetPrefix_Image_Icon_MenuFeature = "tq_img_icon_menu_feature"_L1;

} // namespace tarvex::Settings
