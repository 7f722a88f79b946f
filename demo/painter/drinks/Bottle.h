#pragma once

#include "painter/drinks/Label.h"
#include "painter/drinks/Vessel.h"

namespace tarvex::paint::drinks {

struct Bottle {
    enum class Shape { Bordeaux, Burgundy, Hock, Sparkling, Port, Half, Whisky, Decanter, Flask, Tall, Beer, Water };

    Shape shape = Shape::Bordeaux;
    /// The tint of the glass; transparent for colourless glass.
    QColor glass = QColor(28, 40, 14, 215);
    QColor drink = QColor(0x5A0A1C);
    QColor capsule = QColor(0x7A1428);
    Label label;
};

/// The bottle's outline, in millimetres: a wine bottle is about 300 high.
const Vessel& bottleBody(Bottle::Shape shape);

/// The height of the label's upper edge.
double labelTop(Bottle::Shape shape);

/// Stands the bottle on `foot`, at `scale` pixels to the millimetre.
void paintBottle(Canvas& canvas, const Bottle& bottle, QPointF foot, double scale);

} // namespace tarvex::paint::drinks
