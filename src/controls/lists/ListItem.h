/*
 * Names the atlas regions and colours that rows of drinks are built with. Backgrounds and icons
 * are whole region names, while the placeholders are prefixes that a kind's name completes. A kind
 * is looked up by category and wine type together.
 */
#pragma once

#include "config/Branding.h"
#include "config/SettingsFiles.h"

/// What the rows of drinks take from the theme's atlas, and their colours.
namespace tarvex::ListItem {

inline constexpr auto LIST_ITEM_BKG = "listItemBkg"_L1;
inline constexpr auto LIST_ITEM_DETAIL_BKG = "listItemDetailBkg"_L1;

inline constexpr auto LIST_ICON_WINE_BOTTLE = "listIconWineBottle"_L1;
inline constexpr auto LIST_ICON_WINE_GLASS = "listIconWineGlass"_L1;
inline constexpr auto LIST_ICON_SHOP = "listIconShop"_L1;
inline constexpr auto LIST_ICON_LIQUOR_GLASS = "listIconLiquorGlass"_L1;
inline constexpr auto LIST_ICON_LIQUOR_BOTTLE = "listIconLiquorBottle"_L1;
inline constexpr auto LIST_ICON_LIQUOR_PREMIUM = "listIconLiquorPremium"_L1;
inline constexpr auto LIST_ICON_LIQUOR_SHOT = "listIconLiquorShot"_L1;
inline constexpr auto LIST_ICON_BEER_BOTTLE = "listIconBeerBottle"_L1;
inline constexpr auto LIST_ICON_WATER_BOTTLE = "listIconWaterBottle"_L1;
inline constexpr auto LIST_ICON_COCKTAIL = "listIconCocktail"_L1;
inline constexpr auto LIST_ICON_COFFEE = "listIconCoffee"_L1;

/// Followed by the name of a kind.
inline constexpr auto LIST_ITEM_PLACEHOLDER = "listItemPlaceholder"_L1;
inline constexpr auto LIST_ITEM_SQUARE_PLACEHOLDER = "listItemSquarePlaceholder"_L1;

inline constexpr Rgb defaultIndicatorColor = 0x51D8CD;

/// A category or, among the wines, a type.
struct Kind {
    int category;
    // 0 outside the wines, so a lookup for another category has to pass 0 as well.
    int wineType;
    // With the square prefix, "1-3" makes "listItemSquarePlaceholder1-3".
    QLatin1StringView name;
    Rgb indicatorColor;
};

// Each pair of category and wine type stands here once: a search takes the first match, so a
// second entry for a pair would have no effect.
inline constexpr Kind kinds[] = {
    {1, 1, "1-1"_L1, 0xB7A658}, {1, 2, "1-2"_L1, 0xBE5C34}, {1, 3, "1-3"_L1, 0xB15170},   {1, 4, "1-4"_L1, 0xB2472B},
    {1, 5, "1-5"_L1, 0xBB445B}, {1, 6, "1-6"_L1, 0xA60830}, {1, 69, "1-69"_L1, 0x380F3C}, {1, 70, "1-70"_L1, 0xCD7640},
    {2, 0, "2"_L1, 0xCD5E2F},   {3, 0, "3"_L1, 0xCBA050},   {4, 0, "4"_L1, 0x2F8BAA},     {5, 0, "5"_L1, 0xD43A64},
    {6, 0, "6"_L1, 0x703B1A},
};

} // namespace tarvex::ListItem
