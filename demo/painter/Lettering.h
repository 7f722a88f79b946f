#pragma once

#include "painter/Canvas.h"

namespace tarvex::paint {

enum class Face { Roman, Italic };

struct Type {
    double size;
    Face face = Face::Roman;
    /// Extra room between letters, as a share of the size.
    double tracking = 0;
    /// A longer line is set smaller.
    double widest = 10000;
};

/// One line of Garamond, centred on x = 0 and standing on y = 0.
QPainterPath outlineOf(const QString& text, const Type& type);

/// That line, centred on `baseline`.
void drawLine(Canvas& canvas, const QString& text, QPointF baseline, const Type& type, const QColor& colour);

/// A hairline that fades at both ends, with a small lozenge in its middle.
void drawRule(Canvas& canvas, QPointF centre, double width, const QColor& colour);

/// The initial of the longest word of `name`.
void drawInitial(Canvas& canvas, const QString& name, QPointF centre, double size, const QColor& colour);

/// That initial within two fine rings.
void drawMonogram(Canvas& canvas, const QString& name, QPointF centre, double radius, const QColor& colour);

} // namespace tarvex::paint
