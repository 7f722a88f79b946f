#pragma once

#include "painter/drinks/Bottle.h"
#include "painter/drinks/Cup.h"
#include "painter/drinks/Glass.h"

#include <optional>

namespace tarvex::paint::drinks {

/// A drink as it comes to the table: a bottle with its glass, a glass alone, or a cup.
struct Serving {
    std::optional<Bottle> bottle;
    std::optional<Glass> glass;
    std::optional<Cup> cup;
};

/// Paints all of it into `box`, standing on the lower edge.
void paintServing(Canvas& canvas, const Serving& serving, const QRectF& box);

/// All of it on a transparent ground.
QImage paintCutOut(const Serving& serving, QSize size);

/// The same from so close that the label can be read, if there is one.
QImage paintCloseUp(const Serving& serving, QSize size);

} // namespace tarvex::paint::drinks
