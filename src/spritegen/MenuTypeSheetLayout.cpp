/*
 * Picks the smallest sheet that holds a number of menu types and places its tiles row by row.
 */
#include "spritegen/MenuTypeSheetLayout.h"

#include "config/SettingsLayout.h"

namespace tarvex {

std::optional<MenuTypeSheetLayout> MenuTypeSheetLayout::forTypeCount(qsizetype count)
{
    struct Sheet {
        int capacity;
        int side;
        int columns;
    };
    constexpr Sheet sheets[] = {{2, 512, 1}, {5, 1024, 1}, {15, 1024, 3}, {30, 2048, 3}, {70, 2048, 7}};

    // The capacities rise, so the first match is the smallest: 6 types pass over 5 and take 15,
    // with three columns.
    for (const auto& [capacity, side, columns] : sheets) {
        if (count <= capacity)
            return MenuTypeSheetLayout{{side, side}, columns};
    }
    return std::nullopt;
}

QRect MenuTypeSheetLayout::tile(int position) const
{
    constexpr int width = Settings::menuTypeColumnWidth;
    constexpr int height = Settings::menuTypeItemHeight;
    return {position % columns * width, position / columns * height, width, height};
}

} // namespace tarvex
