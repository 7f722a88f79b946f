#pragma once

#include "painter/drinks/Garnish.h"
#include "painter/drinks/Vessel.h"

namespace tarvex::paint::drinks {

/// A glass with a drink in it.
struct Glass {
    enum class Shape {
        RedWine,
        WhiteWine,
        Balloon,
        Flute,
        Copita,
        Snifter,
        Rocks,
        Highball,
        Martini,
        Coupe,
        Pint,
        Toddy
    };
    enum class Texture { Still, Sparkling, Iced, IcedSparkling };

    Shape shape = Shape::RedWine;
    QColor drink = QColor(0x6E0C22);
    Texture texture = Texture::Still;
    /// The colour of the foam on top, if there is any.
    QColor head = Qt::transparent;
    Garnish garnish = Garnish::None;
};

/// The glass's outline, in millimetres: a wine glass is about 210 high.
const Vessel& glassBody(Glass::Shape shape);

/// Stands the glass on `foot`, at `scale` pixels to the millimetre.
void paintGlass(Canvas& canvas, const Glass& glass, QPointF foot, double scale);

} // namespace tarvex::paint::drinks
