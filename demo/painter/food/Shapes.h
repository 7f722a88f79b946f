#pragma once

#include "painter/Colour.h"
#include "painter/Figures.h"
#include "painter/food/Spot.h"

/// Outlines, centred on the origin unless they say otherwise, and the flat marks that go on them.
namespace tarvex::paint::food {

QPainterPath disc(double radius);
QPainterPath oval(double radiusX, double radiusY);
QPainterPath box(double width, double height, double corner);
/// An ellipse as nature makes it: `wobble` is the share by which each of its `lobes` may stray.
QPainterPath blob(const Spot& spot, double radiusX, double radiusY, double wobble = 0.1, int lobes = 8);
QPainterPath fluted(double radius, int flutes, double depth);
/// Runs from the origin along the x axis; `teeth` is the number of notches on each side.
QPainterPath leafShape(double length, double width, int teeth = 0);

/// A smooth closed outline through the points.
QPainterPath outline(const QList<QPointF>& points);
/// The straight-sided outline, with its corners taken off.
QPainterPath cut(const QList<QPointF>& corners, double rounding);
/// A smooth open line through the points.
QPainterPath curve(const QList<QPointF>& points);
QPainterPath band(const QPainterPath& line, double width);
/// Follows a line with a width that passes evenly through `widths`.
QPainterPath taper(const QPainterPath& line, const QList<double>& widths);

void streak(Canvas& canvas, const QPainterPath& line, double width, QRgb colour, double opacity = 1);
/// A streak that fades towards its sides.
void smear(Canvas& canvas, const QPainterPath& line, double width, QRgb colour, double opacity = 1);
/// A patch of colour that fades towards its rim.
void stain(Canvas& canvas, QPointF centre, QSizeF radii, QRgb colour, double opacity = 1);
void speckle(Canvas& canvas, const Spot& spot, int count, QSizeF radii, double size, QRgb colour);
/// Parallel bars of char across everything within `reach`.
void grillMarks(Canvas& canvas, double reach, double spacing, double angle, double width = 5);

} // namespace tarvex::paint::food
