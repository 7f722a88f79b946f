#pragma once

#include "painter/food/Spot.h"

/// What many dishes share. Leaves and sprigs grow from the origin along the x axis.
namespace tarvex::paint::food {

void basilLeaf(const Spot& spot);
void sageLeaf(const Spot& spot);
void rocketLeaf(const Spot& spot);
void mintSprig(const Spot& spot);
void parsleyLeaf(const Spot& spot);
void rosemarySprig(const Spot& spot);
void thymeSprig(const Spot& spot);
void dillFrond(const Spot& spot);
void cress(const Spot& spot);
void choppedHerb(const Spot& spot);

void saltFlake(const Spot& spot);
void cheeseShaving(const Spot& spot);
void crumb(const Spot& spot);
void pepper(const Spot& spot, double radiusX, double radiusY);
/// A powder that thins out towards its rim: paprika, cocoa, icing sugar.
void dust(const Spot& spot, double radiusX, double radiusY, QRgb colour);

void sauce(const Spot& spot, const QPainterPath& shape, QRgb colour, QRgb thinColour);
/// A piped swirl of cream, meringue or mayonnaise.
void whipped(const Spot& spot, double radius, QRgb colour);
void oil(const Spot& spot, const QPainterPath& shape);
void oilDrop(const Spot& spot);
/// A painting of one drop of sauce, to be scattered or set in a row.
Spot::Painting dropOf(QRgb colour, double radius);
/// A painting of one small cube.
Spot::Painting diceOf(QRgb colour, QRgb mottle, double size);

} // namespace tarvex::paint::food
