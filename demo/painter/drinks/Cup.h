#pragma once

#include "painter/Canvas.h"

namespace tarvex::paint::drinks {

/// A china cup on its saucer.
struct Cup {
    enum class Top { Crema, MilkSpot, Heart, Fern, Clear };

    Top top = Top::Crema;
    QColor drink = QColor(0xB9793A);
    QColor china = QColor(0xFBF8F2);
};

/// What a cup and its saucer cover around their foot, in millimetres.
constexpr QRectF cupBounds(-80, -80, 160, 116);

/// Stands the cup on `foot`, at `scale` pixels to the millimetre.
void paintCup(Canvas& canvas, const Cup& cup, QPointF foot, double scale);

} // namespace tarvex::paint::drinks
