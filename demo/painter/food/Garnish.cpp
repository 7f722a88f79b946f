/*
 * Paints the small things that dishes are finished with: leaves, sprigs, crumbs, seasoning, sauces
 * and drops. Leaves share one recipe, a shape with a green material and veins on top, and sprigs
 * share another, a stalk with pairs of something set along it. Random draws are made anew for each
 * piece, so a scattered handful does not repeat itself. Functions that take only a spot can be
 * handed to `each` or `scatter` as they are, while dropOf and diceOf make such a function out of
 * their settings.
 */
#include "painter/food/Garnish.h"

#include "painter/food/Shapes.h"

namespace tarvex::paint::food {

namespace {

Material greenery(QRgb colour, QRgb mottle, double gloss = 0.45)
{
    return {
        .colour = colour, .mottle = mottle, .depth = 0.45, .lift = 2, .gloss = gloss, .rough = 0.14, .emboss = -0.7};
}

// A midrib with four pairs of side veins, for a leaf that grows from the origin along x. With a
// length of 36 and a width of 22 the last pair starts at 22 and ends at 31.3, 8.8 to the side,
// which stays inside the leaf. The settings are captured by copy, since the returned function
// outlives this call.
Markings veins(double length, double width, QRgb colour)
{
    return [=](Canvas& p) {
        streak(p, curve({{0, 0}, {length * 0.95, 0}}), 0.7, colour, 0.8);
        for (const double along : {0.1, 0.27, 0.44, 0.61}) {
            for (const double side : {-width, width}) {
                const double x = along * length;
                streak(p, curve({{x, 0}, {x + length * 0.1, side * 0.22}, {x + length * 0.26, side * 0.4}}), 0.4,
                       colour, 0.55);
            }
        }
    };
}

void stalk(const Spot& spot, const QPainterPath& line, double width, QRgb colour)
{
    spot.lay(band(line, width), {.colour = colour, .lift = 1.2});
}

/// Paints a pair of something at each of `count` points of a stalk, slanting towards its tip.
void alongStalk(const Spot& spot, const QPainterPath& line, int count, double slant, const Spot::Painting& paint)
{
    // Starts at 1, so that the root stays bare and the last pair sits right at the tip.
    for (int i = 1; i <= count; ++i) {
        const double along = double(i) / count;
        const QPointF point = line.pointAtPercent(along);
        for (const double side : {-slant, slant}) {
            // The slant narrows towards the tip: 42 degrees becomes 27.3 there. The stalk's own
            // angle is subtracted because Qt measures it anticlockwise along a path, while a
            // painter turns clockwise.
            const double angle = side * (1.15 - 0.5 * along) - line.angleAtPercent(along) + spot.jitter(14);
            paint(spot.at(point.x(), point.y(), angle, 1.15 - 0.45 * along));
        }
    }
}

} // namespace

void basilLeaf(const Spot& spot)
{
    spot.lay(leafShape(36, 22), greenery(0x3f8a26, 0x2b6c1c, 0.6), veins(36, 22, 0x8cc25a));
}

void sageLeaf(const Spot& spot)
{
    spot.lay(leafShape(42, 15), greenery(0x5f7a3c, 0x40552a), veins(42, 15, 0xa3b078));
}

void rocketLeaf(const Spot& spot)
{
    // The same line shapes the leaf and draws its rib, so the two bend together. Widths that swing
    // between narrow and wide make the lobes.
    const QPainterPath rib = curve({{-32, 0}, {0, spot.jitter(6)}, {32, 0}});
    spot.lay(taper(rib, {1.5, 1.5, 3, 12, 5, 17, 6, 19, 8, 15, 13, 2}),
             greenery(spot.oneOf({0x4c8a2a, 0x5f9c32, 0x3a7424}), 0x356a20),
             [&](Canvas& p) { streak(p, rib, 0.9, 0xb1d27c); });
}

void mintSprig(const Spot& spot)
{
    // The smaller leaves come last and so lie over the two large ones.
    spot.each({{0, 0, 0}, {0, 0, 160, 0.9}, {0, 0, 80, 0.6}, {0, 0, 262, 0.55}}, [](const Spot& leaf) {
        leaf.lay(leafShape(22, 14, 7), greenery(0x56a338, 0x3e8a2c, 0.3), veins(22, 14, 0x9bd06e));
    });
}

void parsleyLeaf(const Spot& spot)
{
    stalk(spot, curve({{-9, 1}, {1, 0}}), 0.9, 0x6fa03c);
    // The empty entry is the middle lobe, unturned and in full size; it comes last to cover the
    // roots of the other two.
    spot.each({{0, 0, -52, 0.85}, {0, 0, 52, 0.85}, {}}, [](const Spot& lobe) {
        lobe.lay(leafShape(14, 9.5, 3), greenery(0x3c8426, 0x2b6a1e), veins(14, 8, 0x7cb450));
    });
}

void rosemarySprig(const Spot& spot)
{
    const QPainterPath line = curve({{0, 0}, {42, spot.jitter(6)}, {84, 0}});
    stalk(spot, line, 1.9, 0x6b5a30);
    alongStalk(spot, line, 19, 42, [](const Spot& needle) {
        needle.lay(taper(curve({{0, 0}, {9, needle.jitter(1)}, {18, 0}}), {1, 2.6, 2.8, 2.4, 0.8}),
                   {.colour = needle.oneOf({0x3f6431, 0x527a3e, 0x6a8c52}), .lift = 1.6, .gloss = 0.4});
    });
}

void thymeSprig(const Spot& spot)
{
    const QPainterPath line = curve({{0, 0}, {24, spot.jitter(6)}, {48, 0}});
    stalk(spot, line, 0.9, 0x6e5230);
    alongStalk(spot, line, 9, 60, [](const Spot& leaf) {
        leaf.lay(leafShape(7, 3.6), {.colour = leaf.oneOf({0x547a34, 0x6b9040}), .lift = 1});
    });
}

void dillFrond(const Spot& spot)
{
    const QPainterPath line = curve({{0, 0}, {20, spot.jitter(4)}, {40, 0}});
    stalk(spot, line, 1, 0x5c9434);
    alongStalk(spot, line, 5, 42, [](const Spot& branch) {
        // All seven threads go into one path, so that a branch is laid as a single shape.
        QPainterPath threads = curve({{0, 0}, {10, branch.jitter(1)}, {19, 0}});
        for (const double x : {4.0, 8.0, 12.0}) {
            for (const double side : {-1.0, 1.0})
                threads.addPath(curve({{x, 0}, {x + 4, side * 2.4}, {x + 9, side * branch.random(2.5, 5)}}));
        }
        stalk(branch, threads, 0.65, 0x3f7f2a);
    });
}

void cress(const Spot& spot)
{
    stalk(spot, curve({{-13, 3}, {-6, -1}, {0, 0}}), 0.8, 0xd3e0a4);
    // Drawn once, outside the loop, so that both leaves of a sprout match.
    const QRgb colour = spot.oneOf({0x5aa332, 0x74b63e, 0x468a2a, 0x7a2c52});
    for (const double angle : {-60.0, 55.0})
        spot.turned(angle).at(3.6, 0).lay(oval(4, 3), {.colour = colour, .depth = 0.4, .lift = 1.5, .gloss = 0.4});
}

void choppedHerb(const Spot& spot)
{
    spot.lay(blob(spot, 2, 1.2, 0.45, 6),
             {.colour = spot.oneOf({0x2f6e1c, 0x468a26, 0x275a18}), .depth = 0.3, .lift = 0.5});
}

void saltFlake(const Spot& spot)
{
    spot.lay(cut({{-1.3, -1}, {1.1, -1.3}, {1.4, 0.8}, {spot.jitter(1), 1.4}}, 0.2),
             {.colour = 0xfffefa, .depth = 0.5, .lift = 0.5, .opacity = 0.88});
}

void cheeseShaving(const Spot& spot)
{
    spot.lay(
        cut({{-13, -4}, {2, -7}, {14, spot.jitter(5)}, {9, 6}, {-11, spot.random(2, 7)}}, 1.5),
        {.colour = 0xf8ecc4, .mottle = 0xefdca2, .bevel = 0.8, .lift = 1.8, .rough = 0.25, .grain = 4, .fibre = 4});
}

void crumb(const Spot& spot)
{
    spot.lay(blob(spot, 1.9, 1.5, 0.35, 6), {.colour = spot.oneOf({0xd9a455, 0xbf8238, 0xe8c07a}), .lift = 0.9});
}

void pepper(const Spot& spot, double radiusX, double radiusY)
{
    // The number of grains grows with the area, but a tiny one still gets 12: radii of 66 give 198
    // + 12 = 210.
    spot.tint([&](Canvas& p) {
        speckle(p, spot, int(radiusX * radiusY / 22) + 12, {radiusX, radiusY}, 1.1, 0x24160e);
    });
}

void dust(const Spot& spot, double radiusX, double radiusY, QRgb colour)
{
    spot.tint([&](Canvas& p) {
        stain(p, {}, QSizeF(radiusX, radiusY) * 0.8, colour, 0.3);
        // Four overlapping rounds make the dust thin out towards the edge. Radii of 22 and 26 give
        // 137, 205, 274 and 343 specks, and the middle gets a share of every round.
        for (const double share : {0.4, 0.6, 0.8, 1.0})
            speckle(p, spot, int(radiusX * radiusY * share * 0.6), QSizeF(radiusX, radiusY) * share, 0.6, colour);
    });
}

void sauce(const Spot& spot, const QPainterPath& shape, QRgb colour, QRgb thinColour)
{
    spot.lay(shape, {.colour = colour,
                     .edge = thinColour,
                     .bevel = 4,
                     .depth = 0.5,
                     .lift = 0.7,
                     .gloss = 0.95,
                     .rough = 0.05,
                     .grain = 14});
}

// Three fluted layers, each smaller than the one below. Eight flutes are 45 degrees apart and each
// layer is turned 22.4 from the last, so its ridges lie over the hollows beneath.
void whipped(const Spot& spot, double radius, QRgb colour)
{
    for (const double share : {1.0, 0.68, 0.36}) {
        spot.turned(share * 70)
            .lay(fluted(radius * share, 8, radius * share * 0.14),
                 {.colour = colour, .depth = 0.6, .lift = radius * share / 8, .gloss = 0.5, .rough = 0.05});
    }
}

void oil(const Spot& spot, const QPainterPath& shape)
{
    spot.lay(shape, {.colour = 0xdcb826,
                     .edge = 0xb89a14,
                     .bevel = 2.5,
                     .depth = 0.5,
                     .lift = 0.4,
                     .gloss = 1,
                     .rough = 0,
                     .opacity = 0.68});
}

void oilDrop(const Spot& spot)
{
    const double radius = spot.random(1.4, 3.6);
    oil(spot, blob(spot, radius * 1.15, radius));
}

Spot::Painting dropOf(QRgb colour, double radius)
{
    return [=](const Spot& spot) {
        spot.lay(blob(spot, radius, radius, 0.04),
                 {.colour = colour, .depth = 0.6, .lift = radius / 4, .gloss = 0.95, .rough = 0});
    };
}

Spot::Painting diceOf(QRgb colour, QRgb mottle, double size)
{
    return [=](const Spot& spot) {
        QList<QPointF> corners;
        // A true square of side `size` has its corners at 0.71 of it from the middle, so 0.6 to
        // 0.8 gives uneven dice of about that size. The angles must go round in order, or the
        // outline would cross itself.
        for (const double angle : {45.0, 135.0, 225.0, 315.0})
            corners.append(polar(size * spot.random(0.6, 0.8), angle));
        spot.lay(
            cut(corners, size / 5),
            {.colour = colour, .mottle = mottle, .bevel = size / 4, .lift = size / 4, .gloss = 0.75, .rough = 0.14});
    };
}

} // namespace tarvex::paint::food
