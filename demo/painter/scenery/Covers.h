#pragma once

#include "painter/Canvas.h"
#include "painter/scenery/Rooms.h"

namespace tarvex::paint::scenery {

/// The guest's first choice: a pale table with dishes on the left half, wine in a dark room on the right.
QImage eatOrDrink(QSize size, const QString& house, const Mood& mood);

/// The cover of the list, on which the tablet rests between guests.
QImage sleeve(QSize size, const QString& house);

/// The house's name over its rule and subtitle, sized for a canvas that is 800 units high.
void drawTitle(Canvas& canvas, const QString& house, QPointF baseline, double widest);

} // namespace tarvex::paint::scenery
