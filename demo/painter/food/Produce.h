#pragma once

#include "painter/food/Spot.h"

/// Fruit, vegetables, bread and shellfish that appear in more than one dish, at their natural size.
namespace tarvex::paint::food {

void lemonWedge(const Spot& spot);
void lemonSlice(const Spot& spot);
void raspberry(const Spot& spot);
void blueberry(const Spot& spot);
void strawberryHalf(const Spot& spot);
void walnut(const Spot& spot);

void cherryTomato(const Spot& spot);
void tomatoSlice(const Spot& spot, QRgb flesh, QRgb jelly);
void olive(const Spot& spot);
void garlicSlice(const Spot& spot);
void garlicClove(const Spot& spot);
void chilliRing(const Spot& spot);
void roastPotato(const Spot& spot);
void asparagusSpear(const Spot& spot);

void breadSlice(const Spot& spot);
void hamSlice(const Spot& spot);
void prawn(const Spot& spot);
void mussel(const Spot& spot);

} // namespace tarvex::paint::food
