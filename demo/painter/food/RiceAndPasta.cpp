/*
 * Paints four whole dishes of rice and pasta around the origin of a spot. Paint order is stacking
 * order: tableware first, then the bed of rice, sauce or pasta, then toppings and garnish, so
 * moving a call moves that ingredient up or down in the pile. The helpers at the top paint one
 * ingredient around its own origin, and the dishes place them, often through ring(), heap() or
 * each().
 */
#include "painter/food/Dishes.h"

#include "painter/food/Garnish.h"
#include "painter/food/Produce.h"
#include "painter/food/Shapes.h"
#include "painter/food/Tableware.h"

namespace tarvex::paint::food {

namespace {

/// A bed of rice. Its thousands of grains are markings on one shape, since a relief for each would take too long.
void rice(const Spot& spot, const QPainterPath& shape, Material material, QRgb grainColour)
{
    const double radius = shape.boundingRect().width() / 2;
    material.emboss = 1.3;
    spot.lay(shape, material, [&](Canvas& p) {
        // The count follows the area: a radius of 127 gives about 5480 grains. Their middles come
        // from a full circle, and the relief cuts off whatever leaves the shape.
        for (int grain = 0; grain < radius * radius * 0.34; ++grain) {
            const QPointF middle = spot.within(radius, radius);
            const QPointF half = polar(1.8, spot.jitter(180));
            const QPainterPath line = curve({middle - half, middle + half});
            // The wider stroke in the mottle colour goes first and leaves a dark border of 0.55
            // around the grain. Painted second, it would veil the grain instead.
            streak(p, line, 3.5, material.mottle, 0.7);
            streak(p, line, 2.4, mix(material.colour, grainColour, spot.random(0.3, 1)).rgb());
        }
    });
}

void pepperStrip(const Spot& spot)
{
    spot.lay(taper(curve({{-24, 0}, {0, spot.jitter(7)}, {24, 0}}), {4, 8, 9, 8, 4}),
             {.colour = 0xd42410, .mottle = 0xa8180c, .bevel = 3, .gloss = 0.9, .rough = 0.15});
}

void mushroomSlice(const Spot& spot)
{
    spot.lay(
        outline({{0, -16},
                 {13, -13},
                 {20, -2},
                 {17, 4},
                 {6, 3},
                 {6, 16},
                 {0, 18},
                 {-6, 16},
                 {-6, 3},
                 {-17, 4},
                 {-20, -2},
                 {-13, -13}}),
        {.colour = 0xdcb47c, .mottle = 0xb88446, .edge = 0x8a5426, .bevel = 3, .lift = 3, .gloss = 0.75, .rough = 0.15},
        [](Canvas& p) {
            // About half of this stroke falls outside the cap and is cut away, which leaves a dark
            // rim along the top. The two stains put shade beside the stem.
            smear(p, curve({{-20, 0}, {-13, -13}, {0, -16}, {13, -13}, {20, 0}}), 5, 0x542c12);
            for (const double x : {-10.0, 10.0})
                stain(p, {x, 1}, {6, 4}, 0x3c2010);
        });
}

/// A few strands that wind side by side around the origin.
void spaghettiCoil(const Spot& spot, double radius, double sweep)
{
    // Shared by the four strands, so that they spiral in or out together. Their radii differ by
    // 3.3, which is also their width, so they lie side by side.
    const double drift = spot.jitter(radius / 5);
    for (int strand = 0; strand < 4; ++strand) {
        QList<QPointF> points;
        for (int step = 0; step <= 5; ++step)
            points.append(
                polar(radius + strand * 3.3 + drift * step / 5 + spot.jitter(1.2), sweep * step / 5 + strand * 5));
        spot.lay(band(curve(points), 3.3),
                 {.colour = spot.oneOf({0xf4d27c, 0xf0c868, 0xf8de94}), .lift = 1.4, .gloss = 0.7, .rough = 0});
    }
}

void clam(const Spot& spot)
{
    const QPainterPath valve = outline({{0, 0}, {10, 4}, {18, 13}, {13, 23}, {0, 26}, {-13, 23}, {-17, 13}, {-8, 4}});
    // Both valves use one outline with the hinge at the origin. Mirroring lays the first above it,
    // ridged side up; the second, hollow through its negative depth, opens below and holds the
    // meat.
    spot.mirrored().lay(valve,
                        {.colour = 0xb8a488, .mottle = 0x74604c, .depth = 0.6, .lift = 4, .gloss = 0.7, .emboss = 0.4},
                        [](Canvas& p) {
                            for (double radius = 5; radius < 28; radius += 2.6)
                                streak(p, oval(radius * 1.1, radius), 0.7, 0x4c3c30, 0.6);
                        });
    spot.lay(
        valve,
        {.colour = 0xfaf4ea, .mottle = 0xe6dce0, .edge = 0x6e5a66, .bevel = 5, .depth = -0.6, .lift = 4, .gloss = 0.8});
    spot.at(0, 14).lay(blob(spot, 10, 6.5, 0.15), {.colour = 0xeec48c, .edge = 0xcf8c44, .lift = 1.4, .gloss = 0.9});
}

void raviolo(const Spot& spot)
{
    spot.lay(
        fluted(33, 22, 2.6),
        {.colour = 0xf6d67e, .mottle = 0xf0c460, .edge = 0xdca440, .bevel = 2, .lift = 3, .gloss = 0.6, .emboss = 1.6},
        [](Canvas& p) {
            // Streaks darker than the dough sink through the emboss and read as crimps. They start
            // at 25, just outside the filling of about 22.
            for (int angle = 0; angle < 360; angle += 12)
                streak(p, curve({polar(25, angle), polar(33, angle)}), 1, 0xd9a848, 0.6);
        });
    spot.lay(blob(spot, 22, 22, 0.03), {.colour = 0xf4ae40,
                                        .mottle = 0xf2bc58,
                                        .edge = 0xf4d078,
                                        .depth = 0.55,
                                        .lift = 1,
                                        .gloss = 0.8,
                                        .rough = 0.08});
}

} // namespace

void paella(const Spot& spot)
{
    ironPan(spot.turned(-14), 138);
    rice(spot, disc(127),
         {.colour = 0xe8a41c, .mottle = 0xb86a10, .edge = 0x7c3c0c, .bevel = 9, .depth = 0.2, .lift = 0, .gloss = 0.5},
         0xfcd454);
    spot.heap(50, 118, dropOf(0x62a02a, 3.8));
    spot.turned(15).ring(12, 56, [](const Spot& at) { pepperStrip(at.scaled(0.8)); });
    // The mussels stand 60 degrees apart and the prawns start 30 degrees later, so the two
    // alternate round the pan.
    spot.ring(6, 92, mussel);
    spot.turned(30).ring(6, 90, prawn);
    spot.ring(3, 17, [](const Spot& at) { lemonWedge(at.at(0, 0, -90, 0.8)); });
    spot.scatter(80, 116, 116, choppedHerb);
    rosemarySprig(spot.at(-26, 12, -25, 0.6));
}

void mushroomRisotto(const Spot& spot)
{
    pastaPlate(spot, charcoal);
    // Many lobes with a small wobble give the edge a fine ripple. The width of about 172 makes for
    // some 2500 grains.
    rice(spot, blob(spot, 86, 85, 0.035, 26),
         {.colour = 0xe2c890, .mottle = 0xc0a064, .bevel = 30, .depth = 0.45, .lift = 3, .gloss = 0.6}, 0xfdf3d4);
    spot.scatter(26, 74, 74, diceOf(0x8c5c30, 0x5a3418, 6));
    spot.heap(12, 62, mushroomSlice);
    spot.heap(5, 44, cheeseShaving);
    spot.scatter(70, 76, 76, choppedHerb);
    spot.each({{0, -4, -60, 1.2}, {2, 0, 70}}, parsleyLeaf);
    spot.scatter(8, 76, 76, oilDrop);
    pepper(spot, 70, 70);
}

void spaghettiWithClams(const Spot& spot)
{
    pastaPlate(spot, seaBlue);
    sauce(spot, blob(spot, 84, 84, 0.04), 0xc89c44, 0xdcc070);
    spot.heap(30, 52, [](const Spot& at) { spaghettiCoil(at, at.random(18, 30), 190); });
    // From 52 down to 2.5 this lays twelve coils, the smaller over the larger. One step turns the
    // spot by 4.5 * 31 = 139.5 degrees, so the gaps that a sweep of 230 leaves do not line up.
    for (double radius = 52; radius > 2; radius -= 4.5)
        spaghettiCoil(spot.turned(radius * 31), radius, 230);
    spot.ring(8, 72, [](const Spot& at) { clam(at.at(0, 0, at.jitter(70), 0.9)); });
    spot.each({{26, -18, 40, 0.9}, {-26, 22, -70, 0.9}}, clam);
    spot.heap(8, 62, garlicSlice);
    spot.heap(7, 66, chilliRing);
    spot.scatter(130, 82, 82, choppedHerb);
    parsleyLeaf(spot.at(-6, -8, -120, 1.2));
}

void pumpkinRavioli(const Spot& spot)
{
    plate(spot, sage);
    sauce(spot, blob(spot, 98, 96, 0.05, 12), 0xe67e1a, 0xeea034);
    spot.ring(7, 63, raviolo);
    // The seven around it are 66 wide but only about 55 apart, so they overlap. This one comes
    // last to lie on top in the middle.
    raviolo(spot);
    spot.heap(12, 84, diceOf(0xf08a1c, 0xc85c10, 10));
    spot.each({{-2, 0, -40},
               {-2, 0, 200, 0.85},
               {30, 44, 20},
               {-62, 24, 110, 0.9},
               {-30, -52, -110, 0.9},
               {56, -34, -10, 0.8}},
              sageLeaf);
    spot.heap(6, 70, [](const Spot& at) { cheeseShaving(at.scaled(0.75)); });
    spot.scatter(40, 84, 84, crumb);
    pepper(spot, 84, 84);
}

} // namespace tarvex::paint::food
