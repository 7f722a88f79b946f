#pragma once

#include <QRgb>

namespace tarvex::paint::food {

/// How a shape looks once it is laid on the table. Colours are 0xRRGGBB, with 0 for none; lengths are millimetres.
struct Material {
    QRgb colour = 0xffffff;
    QRgb mottle = 0; ///< Clouds the colour in patches.
    QRgb edge = 0;   ///< Takes over towards the outline, as browning does.

    double bevel = 1000; ///< Width of the rounded edge. The default rounds the whole shape.
    double depth = 0.8;  ///< Height for each millimetre of bevel; negative for a hollow.
    double lift = 2;     ///< Height that casts the shadow; negative for something sunk below a rim.

    double gloss = 0.3;
    double rough = 0.1; ///< Steepness of the surface's bumps.
    double grain = 6;   ///< Size of the bumps and of the patches.
    double fibre = 1;   ///< Stretches them along the x axis.

    double emboss = 0; ///< Raises light markings and sinks dark ones by up to this much.
    double worn = 0;   ///< Breaks up the markings, from 0 to 1.
    double opacity = 1;
};

} // namespace tarvex::paint::food
