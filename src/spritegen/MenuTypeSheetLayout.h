#pragma once

#include <QRect>

#include <optional>

namespace tarvex {

/// Where the tiles of the menu types lie in their sheet. Whoever paints a sheet and whoever cuts it go by this.
struct MenuTypeSheetLayout {
    QSize size;
    int columns = 1;

    /// Nothing for more types than the largest sheet holds.
    static std::optional<MenuTypeSheetLayout> forTypeCount(qsizetype count);

    /// The tile of the type at \a position, counted from 0.
    QRect tile(int position) const;
};

} // namespace tarvex
