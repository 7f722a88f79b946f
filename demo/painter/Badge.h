#pragma once

#include "painter/Canvas.h"

namespace tarvex::paint {

/// A coloured disc with a white symbol.
struct Badge {
    QColor colour;
    /// Draws within 20 units of the origin. It is given a white brush and a pen of the disc's colour.
    void (*drawSymbol)(Canvas&);
};

QImage paintBadge(const Badge& badge, int side);

/// The symbol for whatever comes from plants.
void drawLeafSymbol(Canvas& canvas);

} // namespace tarvex::paint
