/*
 * Paints five desserts from the plate up: what is laid later covers what was laid earlier, so the
 * order of the calls is the order of stacking. A dish derives further spots from its own by an
 * offset, a turn in degrees and a scale, and whatever is painted on a derived spot moves with it
 * as one piece. Small helpers build the parts that recur, and random draws from the spot keep them
 * from looking alike.
 */
#include "painter/food/Dishes.h"

#include "painter/food/Garnish.h"
#include "painter/food/Produce.h"
#include "painter/food/Shapes.h"
#include "painter/food/Tableware.h"

namespace tarvex::paint::food {

namespace {

// Two quills, shifted by the same amount along and across. Their middles are 5.2 apart and each is
// 6.4 wide, so they overlap by 1.2 and their ends are staggered.
void cinnamonStick(const Spot& spot)
{
    for (const double y : {-2.6, 2.6})
        spot.at(y, y).lay(box(76, 6.4, 1.5),
                          {.colour = 0xa05a2a, .mottle = 0x7c3e1a, .lift = 3, .rough = 0.3, .grain = 2, .fibre = 9});
}

// A ball on a puddle of its own melt. The puddle is 2 wider in radius and off centre, so more of
// it shows on one side. The markings refer to the arguments and are good only while this call
// lasts.
void scoop(const Spot& spot, QRgb colour, QRgb mottle)
{
    sauce(spot.at(2, 3), blob(spot, 35, 35, 0.06), colour, mottle);
    spot.lay(blob(spot, 33, 33, 0.025, 30),
             {.colour = colour,
              .mottle = mottle,
              .depth = 1,
              .lift = 8,
              .gloss = 0.4,
              .rough = 0.26,
              .grain = 2.2,
              .emboss = 1.1,
              .worn = 1},
             [&](Canvas& p) {
                 // The ridges that the scoop tears open.
                 for (double x = -26; x < 34; x += spot.random(7, 15)) {
                     const QPainterPath ridge = curve({{x - 14, -32},
                                                       {x - 2, -15 + spot.jitter(4)},
                                                       {x + 3, 0},
                                                       {x - 2, 15 + spot.jitter(4)},
                                                       {x - 14, 32}});
                     // A dark stroke with a pale one 2 to its left makes the ridge stand out.
                     smear(p, ridge, 1.8, QColor(colour).darker(125).rgb(), 0.6);
                     smear(p, ridge.translated(-2, 0), 1.8, 0xffffff, 0.22);
                 }
                 speckle(p, spot, 90, {32, 32}, 0.6, 0xfff4ec);
             });
}

void meringuePeak(const Spot& spot)
{
    whipped(spot, 11.5, 0xfffaee);
    // The scorch comes after the whipped layers, or they would hide it.
    spot.tint([](Canvas& p) {
        stain(p, {}, {8, 8}, 0xd08c38, 0.7);
        stain(p, {}, {3, 3}, 0x7c3c12, 0.8);
    });
}

} // namespace

void cremaCatalana(const Spot& spot)
{
    cazuela(spot.turned(-24), 110);
    spot.lay(disc(95),
             {.colour = 0xeaa834,
              .mottle = 0xc06c14,
              .edge = 0xfae090,
              .bevel = 12,
              .depth = 0.1,
              .lift = -2,
              .gloss = 0.95,
              .rough = 0.16,
              .grain = 7,
              .worn = 0.5},
             [&](Canvas& p) {
                 // Each burn is a wide stain with a dark core: a size of 12 gets a core of 5.
                 // Centres reach 74 and sizes 19, together 93, which keeps within the disc of 95.
                 for (int burn = 0; burn < 44; ++burn) {
                     const QPointF at = spot.within(74, 74);
                     const double size = spot.random(7, 19);
                     stain(p, at, {size, size}, 0xb45610, 0.7);
                     stain(p, at, {size / 2.4, size / 2.4}, 0x5c2208, 0.7);
                 }
                 speckle(p, spot, 300, {84, 84}, 1.3, 0x7c340c);
             });
    const Spot broken = spot.at(34, 30);
    broken.lay(cut({{-22, -6}, {-4, -20}, {8, -12}, {24, -14}, {18, 10}, {2, 22}, {-12, 12}}, 1),
               {.colour = 0xfce8a0, .bevel = 8, .depth = -0.4, .lift = -2.5, .gloss = 0.7});
    // Placed from the middle of the hole, so the first shard lands at (18, 40) on the dish and
    // follows when the hole is moved.
    broken.each({{-16, 10, 20}, {18, -12, 130}, {10, 18, 250, 0.7}}, [](const Spot& shard) {
        shard.lay(cut({{-10, -6}, {11, -3}, {-2, 9}}, 0.5),
                  {.colour = 0xd0801c, .mottle = 0x94440e, .bevel = 1, .gloss = 1});
    });
    cinnamonStick(spot.at(-22, -30, -32));
    spot.each({{-36, -2}, {-16, -10, 0, 0.95}}, raspberry);
    mintSprig(spot.at(-44, -22, 30, 0.9));
}

void fondant(const Spot& spot)
{
    plate(spot, porcelain);
    const Spot cake = spot.at(-28, -18, 48, 1.16);
    dust(cake, 68, 68, 0x7c4828);
    cake.lay(disc(50), {.colour = 0x2c1208, .bevel = 6, .lift = 11});
    // The piece taken out of the crust spans x from about -4 to 76, past the rim at 51, so the
    // cake is open on that side and the dark disc shows. Elsewhere that disc stays hidden, being 1
    // smaller.
    cake.lay(
        disc(51) - blob(spot, 40, 21, 0.2, 20).translated(36, 0),
        {.colour = 0x63341c, .mottle = 0x4c2410, .bevel = 10, .lift = 4, .gloss = 0.15, .rough = 0.36, .grain = 2.4});
    cake.lay(outline({{0, 0},
                      {18, -12},
                      {42, -15},
                      {54, -31},
                      {73, -29},
                      {80, -8},
                      {87, 12},
                      {73, 32},
                      {55, 30},
                      {42, 15},
                      {18, 12}}),
             {.colour = 0x4a1e0c,
              .mottle = 0x36140a,
              .bevel = 9,
              .depth = 0.7,
              .lift = 1.5,
              .gloss = 1,
              .rough = 0.12,
              .grain = 12,
              .emboss = 3},
             [](Canvas& p) {
                 // Four chevrons, at 22, 37, 52 and 67, which widen as the filling spreads: the
                 // first is 14.7 across, the last 44.7.
                 for (double x = 22; x < 76; x += 15)
                     smear(p, curve({{x - 10, -x / 3}, {x, 0}, {x - 10, x / 3}}), 3.4, 0x7c4424, 0.55);
             });
    // Sugar goes on the side around 180 degrees, opposite the opening.
    for (const double angle : {130.0, 180.0, 230.0})
        dust(cake.turned(angle).at(26, 0), 22, 26, 0xfffaf2);
    cake.each({{-20, -9}, {-18, 11, 0, 0.95}}, raspberry);
    mintSprig(cake.at(-34, 2, 60, 0.8));
    const Spot iceCream = spot.at(68, -34);
    // Crumbs reach 40 and the scoop laid over them only about 30, so a ring of them stays in
    // sight.
    iceCream.scatter(160, 40, 40, crumb);
    scoop(iceCream.scaled(0.9), 0xfcf0cc, 0xf6e2ac);
    spot.each({{-58, 66}, {-38, 82}, {82, 30}}, raspberry);
    spot.each({{-80, 52}, {74, 56, 0, 1.2}, {62, 76, 0, 0.8}}, dropOf(0xb81430, 5));
}

void lemonTart(const Spot& spot)
{
    plate(spot, seaBlue);
    dust(spot, 112, 112, 0xe8eef0);
    spot.lay(fluted(90, 30, 4.5), {.colour = 0xe2ac5c,
                                   .mottle = 0xcf903c,
                                   .edge = 0xb06e26,
                                   .bevel = 6,
                                   .lift = 8,
                                   .gloss = 0.15,
                                   .rough = 0.3,
                                   .grain = 2.5});
    spot.lay(disc(77), {.colour = 0xfbd830,
                        .mottle = 0xfce04c,
                        .edge = 0xf0bc1c,
                        .bevel = 5,
                        .depth = -0.2,
                        .lift = -2,
                        .gloss = 0.9,
                        .rough = 0.04,
                        .grain = 20});
    spot.each({{22, 22, 0, 1.1}, {-6, 4, 20, 1.1}}, lemonSlice);
    for (int peak = 0; peak < 10; ++peak) {
        // Peaks 4 and 5 get 1.19 and the two ends 0.71, which makes a crescent from 125 to 332
        // degrees. Neighbours are about 23 apart, so the middle peaks, 27 wide, run into each
        // other.
        const double size = 1.25 - std::abs(peak - 4.5) * 0.12;
        meringuePeak(spot.turned(125 + peak * 23).at(57, 0, 0, size));
    }
    spot.each({{-26, -24}, {-4, -34, 0, 0.9}}, meringuePeak);
    spot.each({{18, -26}, {-36, 0}}, raspberry);
    mintSprig(spot.at(-8, -8, 20, 0.85));
    spot.scatter(34, 66, 66, [](const Spot& zest) {
        zest.lay(band(curve({{-3, 0}, {0, 1}, {3, 0}}), 0.9), {.colour = 0x8cb02c, .lift = 0.5});
    });
}

void cheesecake(const Spot& spot)
{
    plate(spot, charcoal);
    const Spot slice = spot.at(-2, -14, -12);
    // The slice leans back a little, so that its cut side shows.
    slice.lay(
        cut({{-92, 8}, {74, 20}, {76, 72}, {-90, 46}}, 4),
        {.colour = 0xfcefc6, .mottle = 0xf8e4ac, .bevel = 3, .lift = 9, .gloss = 0.25, .rough = 0.14, .grain = 3});
    // Covers the lower edge of the cut side and reaches 3 beyond it, so that no pale rim shows
    // below the base.
    slice.lay(cut({{-91, 38}, {77, 62}, {77, 75}, {-90, 49}}, 2),
              {.colour = 0xc48a42, .mottle = 0x9a6026, .bevel = 2, .lift = 1, .gloss = 0.1, .rough = 0.6, .grain = 2});
    const Material compote{.colour = 0xb8102c,
                           .mottle = 0x8c0a24,
                           .bevel = 4,
                           .depth = 0.6,
                           .lift = 1.5,
                           .gloss = 1,
                           .rough = 0.12,
                           .grain = 10};
    QPainterPath top = cut({{-98, 10}, {58, -58}, {82, -18}, {77, 28}}, 7);
    // The drips join the top before it is laid, so that the compote is one surface without seams.
    // They start inside the top, and 17 + x / 10 follows its sloping front edge: at x = -6 that
    // edge is near 19.5 and the drip runs to 40.4.
    for (const auto& [x, length] : {std::pair{-44.0, 12.0}, {-6.0, 24.0}, {22.0, 11.0}, {52.0, 20.0}})
        top |= band(curve({{x, 10}, {x, 17 + x / 10 + length}}), 8);
    slice.lay(top, compote);
    slice.each({{50, -26, -60}, {54, 6, 30}, {12, -14, 190}}, strawberryHalf);
    slice.each({{28, 8}, {-18, 0}, {30, -30, 0, 0.9}}, raspberry);
    slice.each({{-38, 4}, {4, 10}, {70, -10}, {36, -10}}, blueberry);
    mintSprig(slice.at(40, -14, 10, 0.8));
    spot.each({{-52, -62, 40}, {10, 84, -20}}, strawberryHalf);
    spot.each({{-22, -76}, {-76, -40}, {40, 80}}, blueberry);
    spot.each({{-56, 70}, {-38, 80, 0, 0.8}, {-22, 86, 0, 0.6}}, dropOf(0xc0142e, 6));
    spot.at(0, 62).scatter(26, 76, 14, crumb);
}

void sorbets(const Spot& spot)
{
    plate(spot, sage, 130);
    bowl(spot, porcelain, 106);
    // Scaled by 1.18, the balls are about 39 in radius with centres 75 to 80 apart, so they just
    // about meet. The turns make their ridges run in three directions.
    scoop(spot.at(0, -40, 20, 1.18), 0xfbf2b4, 0xf4e488);
    scoop(spot.at(-40, 24, 70, 1.18), 0xd8244c, 0xe84468);
    scoop(spot.at(40, 26, -40, 1.18), 0xfca420, 0xfdbc3c);
    spot.each({{-62, -38}, {64, -36}, {0, 74}}, raspberry);
    spot.each({{-50, -56}, {76, -18}, {52, -56}, {-18, 78}}, blueberry);
    mintSprig(spot.at(0, 0, -20, 1.15));
}

} // namespace tarvex::paint::food
