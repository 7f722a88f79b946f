#pragma once

#include "painter/food/Spot.h"

namespace tarvex::paint::food {

enum class Surface { Linen, Slate, Walnut, Oak, Marble };

/// Covers a rectangle, centred on the spot.
void tableTop(const Spot& spot, Surface surface, QSizeF size);
void napkin(const Spot& spot, QRgb colour);

/// The finish of a piece of pottery.
struct Glaze {
    QRgb colour;
    QRgb mottle;
    QRgb rim;
};

inline constexpr Glaze porcelain{0xf5f2ec, 0xefebe3, 0xe6e0d5};
inline constexpr Glaze stoneware{0xe8dfcd, 0xdbd0ba, 0x94734c};
inline constexpr Glaze charcoal{0x303236, 0x25272b, 0x4b4845};
inline constexpr Glaze seaBlue{0x38616f, 0x294b5a, 0x8a7a5c};
inline constexpr Glaze sage{0xaebcaa, 0x9aab99, 0x7b6c4e};
inline constexpr Glaze terracotta{0xa9522a, 0x8f3f1e, 0xbd7142};

void plate(const Spot& spot, const Glaze& glaze, double radius = 132);
void platter(const Spot& spot, const Glaze& glaze, double radiusX, double radiusY);
void bowl(const Spot& spot, const Glaze& glaze, double radius);
/// A broad rim around a well of two thirds of its radius.
void pastaPlate(const Spot& spot, const Glaze& glaze, double radius = 134);
/// The earthenware dish with two lugs that tapas are cooked in.
void cazuela(const Spot& spot, double radius);
void ironPan(const Spot& spot, double radius);
void woodenBoard(const Spot& spot, const QPainterPath& shape);

/// Cutlery points upwards.
void fork(const Spot& spot);
void knife(const Spot& spot);
void spoon(const Spot& spot);

enum class Wine { Red, White, Rose };
void wineGlass(const Spot& spot, Wine wine);

} // namespace tarvex::paint::food
