#pragma once

#include "painter/Canvas.h"

namespace tarvex::paint::drinks {

enum class Garnish { None, Lemon, Lime, Orange, Mint, Olive, Cherry, Twist, CoffeeBeans };

/// Dresses a glass whose rim ends on the right at `rim` and whose drink reaches up to `surfaceY`, in millimetres.
void paintGarnish(Canvas& canvas, Garnish garnish, QPointF rim, double surfaceY);

void paintCoffeeBean(Canvas& canvas, QPointF centre, double degrees);

} // namespace tarvex::paint::drinks
