#pragma once

#include "config/Branding.h"

#include <QMatrix4x4>

namespace tarvex {

class Clip;

/// The matrix that takes a colour (red, green, blue, 1), each from 0 to 1, to the adjusted one.
QMatrix4x4 colorMatrix(const ColorAdjustment& adjustment);

/// Draws the skin of \a clip, within its own box, through a colour adjustment. The neutral one takes the effect off
/// again.
void adjustColorProperties(Clip* clip, const ColorAdjustment& adjustment);

/// The perceived brightness, from 0 to 1.
double determineColorBrightness(Rgb color);

} // namespace tarvex
