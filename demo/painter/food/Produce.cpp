/*
 * Draws fruit, vegetables, bread, ham and shellfish, each around the origin of the Spot it is
 * given. Pieces are built from the bottom up with lay, whose callback adds flesh, seeds or veins
 * in the shape's own coordinates. The Spot is also the source of variation, through blob, jitter,
 * random, within and oneOf, so an outline needed twice is kept in a variable instead of being made
 * again. Of the public functions, tomatoSlice alone takes more than a Spot; the others can be
 * handed straight to each, ring, heap or scatter.
 */
#include "painter/food/Produce.h"

#include "painter/food/Shapes.h"

namespace tarvex::paint::food {

namespace {

constexpr Material lemonFlesh{.colour = 0xfbf3c8, .bevel = 2, .lift = 3, .gloss = 0.7, .rough = 0.2, .grain = 3};

void lemonSegments(Canvas& canvas, const Spot& spot, double radius)
{
    // Nine segments, each from angle + 2 to angle + 38, leave 4 degrees of pale flesh between
    // neighbours as the membrane.
    for (int angle = 0; angle < 360; angle += 40) {
        canvas.fillPath(cut({polar(2, angle + 20), polar(radius, angle + 2), polar(radius * 1.06, angle + 20),
                             polar(radius, angle + 38)},
                            3),
                        QColor(0xf2d548));
        for (int sac = 0; sac < 9; ++sac) {
            // Directions of 6 to 34 degrees stay clear of the segment's sides at 2 and 38. A sac
            // is 5 long and starts no further out than 0.75 of the radius, so at radius 20.5 it
            // ends by about 20.4.
            const double direction = angle + spot.random(6, 34);
            const double from = spot.random(0.25, 0.75) * radius;
            streak(canvas, curve({polar(from, direction), polar(from + 5, direction)}), 0.7, 0xfdf0a0, 0.7);
        }
    }
}

} // namespace

void lemonWedge(const Spot& spot)
{
    // One outline serves both peel and flesh. The peel at 33 reaches down to y 17.4 and the flesh
    // at 30 to y 14, which leaves a rind of about 3.4 along the curve.
    const auto half = [](double radius) {
        return outline({{-radius, 0},
                        {-radius * 0.9, -2},
                        {0, -3},
                        {radius * 0.9, -2},
                        {radius, 0},
                        {radius * 0.68, radius * 0.55},
                        {0, radius * 0.8},
                        {-radius * 0.68, radius * 0.55}});
    };
    spot.at(0, -9).lay(half(33), {.colour = 0xf5c816, .bevel = 4, .lift = 6, .gloss = 0.6, .rough = 0.25, .grain = 2});
    spot.at(0, -10).lay(half(30), lemonFlesh, [&](Canvas& p) {
        // Puts the centre of the segments by the cut edge, so the wedge shows about half of the
        // round. The squeeze fits them to the shallow outline: 26 * 1.06 * 0.86 - 2 gives 21.7,
        // within its depth of 24. Translating before scaling keeps the shift at a full 2.
        p.translate(0, -2);
        p.scale(1, 0.86);
        lemonSegments(p, spot, 26);
    });
}

void lemonSlice(const Spot& spot)
{
    spot.lay(disc(25), lemonFlesh, [&](Canvas& p) {
        streak(p, disc(25), 3.6, 0xf3c410);
        lemonSegments(p, spot, 20.5);
    });
}

void raspberry(const Spot& spot)
{
    // The dark base shows through the gaps between the drupes heaped on it.
    spot.lay(disc(9.5), {.colour = 0x7c0a22, .lift = 4});
    spot.heap(30, 9, [](const Spot& drupe) {
        drupe.lay(disc(2.4),
                  {.colour = drupe.oneOf({0xd01c40, 0xde3252, 0xbe1638}), .lift = 0.7, .gloss = 0.7, .rough = 0});
    });
}

void blueberry(const Spot& spot)
{
    spot.lay(disc(7), {.colour = 0x2e3866, .mottle = 0x59689a, .edge = 0x232448, .lift = 3.5, .gloss = 0.4, .rough = 0},
             [](Canvas& p) {
                 p.translate(1.2, 0);
                 p.fillPath(fluted(2.5, 5, 1.1), QColor(0x12122a));
                 streak(p, fluted(2.6, 5, 1.1), 0.4, 0x7f8cb8);
             });
}

void strawberryHalf(const Spot& spot)
{
    spot.lay(
        outline({{20, 0}, {10, 10}, {-6, 15}, {-16, 9}, {-15, 0}, {-16, -9}, {-6, -15}, {10, -10}}),
        {.colour = 0xee4c44, .edge = 0xc4101e, .bevel = 5, .depth = 0.5, .lift = 4, .gloss = 0.8, .rough = 0.16},
        [](Canvas& p) {
            // The start works out as minus the size of the angle over 26: x = 0 for the middle
            // line and -5 at both 130 and -130. The lines thus leave from along the core, not from
            // a single point.
            for (int angle = -130; angle <= 130; angle += 26)
                streak(p, curve({{angle / -26.0 * (angle > 0 ? 1 : -1), 0}, polar(12, angle)}), 0.6, 0xffd2c4, 0.6);
            stain(p, {-3, 0}, {16, 6.5}, 0xffe2d4);
            stain(p, {-2, 0}, {9, 2}, 0xf0746a);
        });
}

void walnut(const Spot& spot)
{
    // The mirrored Spot turns the offset of 5 to the other side. Each half is about 6 deep and so
    // reaches 1 past the middle, and the ridge laid last hides the seam.
    for (const Spot& half : {spot, spot.mirrored()}) {
        half.at(0, 5).lay(
            blob(spot, 14, 6, 0.24, 16),
            {.colour = 0xc08a48, .mottle = 0x9a6230, .edge = 0x7c4a20, .lift = 2.5, .gloss = 0.4, .rough = 0.6});
    }
    spot.lay(oval(11, 2), {.colour = 0xb98242, .lift = 1});
}

void cherryTomato(const Spot& spot)
{
    spot.lay(blob(spot, 14, 13.5, 0.02),
             {.colour = 0xe0361a, .mottle = 0xcf2412, .depth = 1, .lift = 6, .gloss = 1, .rough = 0});
    // With a radius of 0 the five sepals share one root and differ in direction alone.
    spot.at(2, -1).ring(5, 0,
                        [](const Spot& sepal) { sepal.lay(leafShape(8, 2.4), {.colour = 0x4a7426, .lift = 0.8}); });
}

void tomatoSlice(const Spot& spot, QRgb flesh, QRgb jelly)
{
    spot.lay(blob(spot, 27, 26, 0.04),
             {.colour = flesh, .edge = jelly, .bevel = 2.5, .lift = 3.5, .gloss = 0.85, .rough = 0.14, .emboss = 0.7},
             [&](Canvas& p) {
                 stain(p, {}, {12, 12}, 0xffe0b8, 0.45);
                 for (int chamber = 0; chamber < 5; ++chamber) {
                     // Each chamber is drawn along the x axis of a canvas turned a further 72
                     // degrees; five turns make 360, so the canvas ends up facing as it began. A
                     // chamber's corners lie within about 25 degrees of its axis, which leaves
                     // walls of flesh between them.
                     p.rotate(72);
                     p.fillPath(outline({{8, 0}, {12, -5}, {19, -9}, {22, 0}, {19, 9}, {12, 5}}), QColor(jelly));
                     for (const double y : {-5.0, -1.8, 1.8, 5.0}) {
                         const double x = spot.random(14, 17);
                         streak(p, curve({{x, y}, {x + 1.6, y * 1.14}}), 1.3, 0xf3cf6a, 0.85);
                     }
                 }
             });
}

void olive(const Spot& spot)
{
    // One green is listed twice so that it comes up more often than the others.
    const QRgb colour = spot.oneOf({0x8d962a, 0x7a8a24, 0xa3a034, 0x8d962a, 0x4c2230, 0x261c20});
    spot.lay(blob(spot, 14, 10.2, 0.03), {.colour = colour, .depth = 1, .lift = 4.5, .gloss = 1, .rough = 0.03},
             [&](Canvas& p) {
                 stain(p, {-5, 2}, {11, 8}, 0x5a4210, 0.3);
                 stain(p, {11, 0}, {1.8, 2.2}, 0x2c2008, 0.8);
             });
}

void garlicSlice(const Spot& spot)
{
    spot.lay(blob(spot, 7, 4.8),
             {.colour = 0xf7e6b0, .edge = 0xcf8f34, .bevel = 2.4, .depth = 0.3, .lift = 1, .gloss = 0.7},
             [](Canvas& p) {
                 stain(p, {}, {2, 1.4}, 0xd2ac54);
             });
}

void garlicClove(const Spot& spot)
{
    spot.lay(taper(curve({{-14, 0}, {0, 3}, {16, -4}}), {6, 15, 16, 10, 1.5}),
             {.colour = 0xf2e2c0, .mottle = 0xd9b48c, .lift = 4, .gloss = 0.5, .rough = 0.2, .grain = 3, .fibre = 8});
}

void chilliRing(const Spot& spot)
{
    spot.lay(band(blob(spot, 4.4, 3.6), 1.8), {.colour = 0xcc1c10, .lift = 1.2, .gloss = 0.9});
    spot.lay(oval(1.4, 1), {.colour = 0xf2d688, .lift = 0.4});
}

void roastPotato(const Spot& spot)
{
    spot.lay(blob(spot, 19, 15, 0.06),
             {.colour = 0xf0c45e,
              .mottle = 0xd9942e,
              .edge = 0x96521a,
              .bevel = 5,
              .lift = 5,
              .gloss = 0.6,
              .rough = 0.22,
              .grain = 4,
              .worn = 0.8},
             [&](Canvas& p) {
                 // The browned patch lands off centre by a random amount, and the high worn value
                 // breaks it up, so potatoes set side by side differ.
                 stain(p, spot.within(6, 4), {13, 9}, 0xa2500f, 0.9);
             });
}

void asparagusSpear(const Spot& spot)
{
    const QPainterPath line = curve({{-85, 0}, {0, spot.jitter(3)}, {72, 0}});
    spot.lay(taper(line, {11, 12, 11.5, 11, 10.5, 10, 9.5, 9, 8}),
             {.colour = 0x6ba32e, .mottle = 0x4c8a24, .lift = 4, .gloss = 0.75, .grain = 4, .fibre = 6, .worn = 0.4},
             [&](Canvas& p) {
                 stain(p, {-85, 0}, {50, 16}, 0xc4d47c, 0.8);
                 for (double x = -60; x < 60; x += 24)
                     stain(p, {x + spot.jitter(5), 0}, {4, 6}, 0x34280c, 0.75);
             });
    const auto scale = [](const Spot& at) {
        at.lay(leafShape(10, 5.4),
               {.colour = at.oneOf({0x4f7f2a, 0x5d8a30}), .mottle = 0x565038, .lift = 0.9, .gloss = 0.5});
    };
    // The first four sit on the stem. The rest run from the tip backwards, so that each covers the
    // root of those ahead: the scale at 74 is 10 long and reaches past the root of the one at 82.
    spot.each({{-40, 2, 8, 0.8},
               {-12, -2, -8, 0.8},
               {16, 2, 8, 0.8},
               {40, -2, -8, 0.8},
               {82, 0},
               {78, -2, 4},
               {78, 2, -4},
               {74, 0},
               {71, -3, -4},
               {71, 3, 4},
               {67, 0},
               {64, -3, -10},
               {63, 3, 10},
               {58, 0}},
              scale);
}

void breadSlice(const Spot& spot)
{
    spot.lay(blob(spot, 52, 29, 0.05, 10),
             {.colour = 0xf1dcaa,
              .mottle = 0xe0b66e,
              .edge = 0x8a4a18,
              .bevel = 6,
              .depth = 0.7,
              .lift = 6,
              .gloss = 0.1,
              .rough = 0.4,
              .grain = 3,
              .emboss = 1.4},
             [&](Canvas& p) {
                 // The crumb's holes are darker than the slice, so emboss sinks them. Both spreads
                 // stay well inside the 52 by 29 outline and leave the crust unbroken.
                 speckle(p, spot, 130, {44, 22}, 1.8, 0xc79c58);
                 speckle(p, spot, 22, {41, 20}, 5, 0xbb8c48);
             });
}

void hamSlice(const Spot& spot)
{
    const QPainterPath shape = taper(curve({{-36, 0}, {0, spot.jitter(5)}, {36, 0}}),
                                     {17, spot.random(27, 33), spot.random(28, 35), spot.random(30, 38), 33, 22});
    spot.lay(shape,
             {.colour = 0x9e2228,
              .mottle = 0xbf4440,
              .bevel = 1.5,
              .lift = 2,
              .gloss = 0.7,
              .rough = 0.24,
              .grain = 11,
              .fibre = 2,
              .worn = 0.25},
             [&](Canvas& p) {
                 for (int fleck = 0; fleck < 26; ++fleck) {
                     const QPointF at = spot.within(34, 14);
                     streak(p, curve({at - QPointF(7, 1), at + spot.within(2, 1.6), at + QPointF(7, 1)}),
                            spot.random(0.25, 0.8), 0xf2c8b4, 0.6);
                 }
                 const QPainterPath fat = curve({{-40, 9}, {-18, 13}, {8, spot.random(12, 16)}, {40, 13}});
                 // The paler, narrower stroke sits 2 mm further out, so a pink band remains
                 // between the fat and the lean.
                 smear(p, fat, 10, 0xf3c4ae);
                 smear(p, fat.translated(0, 2), 7, 0xfbeedb);
             });
}

void prawn(const Spot& spot)
{
    // Both tail fins turn about the end of the body. Each leaf starts 19 out and points back, and
    // its length of 22 carries the tip 3 past the pivot, where the body laid next covers it.
    spot.at(-19, 2, -98).each({{0, 0, -20}, {0, 0, 18}}, [](const Spot& fin) {
        fin.at(19, 0, 180)
            .lay(leafShape(22, 9),
                 {.colour = 0xd83818, .mottle = 0xf07a40, .gloss = 0.8, .rough = 0.3, .grain = 2, .fibre = 8});
    });
    const QPainterPath back = curve({{7, -21}, {18, -8}, {18, 9}, {3, 20}, {-13, 15}, {-19, 1}});
    spot.lay(
        taper(back, {13, 20, 21, 20, 18, 16, 13, 10, 6}),
        {.colour = 0xfde2c8, .mottle = 0xfac4a0, .depth = 0.7, .lift = 3.5, .gloss = 0.85, .emboss = 0.45, .worn = 0.2},
        [&](Canvas& p) {
            // The back curls round the origin, so scaling it by 1.3 moves the stroke outwards and
            // colours the shell's outer side.
            smear(p, QTransform::fromScale(1.3, 1.3).map(back), 11, 0xf27434, 0.85);
            for (double along = 0.12; along < 1; along += 0.125) {
                const QPointF middle = back.pointAtPercent(along);
                // Square to the back and pointing outwards. The band runs the full 11 that way but
                // 7.7 inwards, and bow pushes its middle towards the tail, so the eight bands
                // curve.
                const QPointF across = polar(11, -90 - back.angleAtPercent(along));
                const QPointF bow = polar(2.4, -back.angleAtPercent(along));
                smear(p, curve({middle + across, middle + bow, middle - across * 0.7}), 2.4, 0xe04a1c, 0.75);
            }
        });
}

void mussel(const Spot& spot)
{
    const QPainterPath shell =
        outline({{-31, 0}, {-20, -8}, {2, -15}, {22, -13}, {31, -1}, {22, 12}, {0, 12}, {-20, 6}});
    const Material outside{
        .colour = 0x14161f, .mottle = 0x2a3350, .depth = 0.6, .lift = 4, .gloss = 0.85, .rough = 0.05};
    spot.at(-1, 10, 20).lay(shell, outside, [](Canvas& p) {
        p.translate(-30, 0);
        // The rings centre on the narrow end of the shell, near x = -30; the last, with radius
        // 61.6, just reaches the far end at 31.
        for (double radius = 10; radius < 62; radius += 4.3)
            streak(p, oval(radius, radius * 0.55), 0.5, 0x6f7894, 0.4);
    });
    // The negative depth makes this half a hollow, whereas the one laid beneath it bulges.
    spot.lay(
        shell,
        {.colour = 0xb4c0d2, .mottle = 0x6d7fa4, .edge = 0x0e1018, .bevel = 7, .depth = -0.5, .lift = 3, .gloss = 0.8});
    // Kept in a variable because the dark frill drawn below has to follow this same random
    // outline.
    const QPainterPath meat = blob(spot, 18, 8.4, 0.1, 10);
    spot.at(5, -1, -5).lay(meat,
                           {.colour = 0xf29a3c,
                            .mottle = 0xf6bc70,
                            .edge = 0xd26c1c,
                            .depth = 0.6,
                            .gloss = 0.85,
                            .rough = 0.15,
                            .emboss = 0.6},
                           [&](Canvas& p) {
                               streak(p, meat, 1.6, 0x54260e, 0.8);
                               smear(p, curve({{-12, 1}, {0, 2.5}, {14, 0}}), 1.3, 0x7a3410, 0.8);
                           });
}

} // namespace tarvex::paint::food
