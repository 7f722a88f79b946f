/*
 * Paints small dishes and the pieces they are made of. A piece is drawn around its own origin, and
 * a dish hands its painter to the spot's each, ring, heap or scatter to be repeated in different
 * places. Dishes are painted from the bottom up, so moving a call changes what covers what. Places
 * are given relative to the spot, which lets a caller turn or shrink a whole dish, as the tasting
 * menu does at 0.44. Much of the shape and colour is drawn at random from the spot, so that
 * repeated pieces differ.
 */
#include "painter/food/Dishes.h"

#include "painter/food/Garnish.h"
#include "painter/food/Produce.h"
#include "painter/food/Shapes.h"
#include "painter/food/Tableware.h"

namespace tarvex::paint::food {

namespace {

void breadstick(const Spot& spot)
{
    spot.lay(taper(curve({{-19, 0}, {0, 1}, {19, 0}}), {6, 10, 11, 10, 6}),
             {.colour = 0xeccb8c, .mottle = 0xd9a558, .lift = 3.5, .gloss = 0.25});
}

// The tip sits at the origin, so slices turned about nearly the same point open into a fan, as on
// the cheese board. The dark rind follows the far edge and has to move with it.
void manchegoSlice(const Spot& spot)
{
    spot.lay(cut({{0, 0}, {82, -19}, {84, 0}, {82, 19}}, 2),
             {.colour = 0xf8e9b4, .mottle = 0xf2dc9a, .bevel = 1.5, .lift = 3.5, .gloss = 0.2, .emboss = 0.5},
             [&](Canvas& p) {
                 stain(p, {82, 0}, {24, 44}, 0xdfb45a, 0.7);
                 speckle(p, spot, 36, {78, 14}, 1.5, 0xd9bd72);
                 streak(p, curve({{82, -20}, {84, 0}, {82, 20}}), 7, 0x5a3618);
             });
}

void camembert(const Spot& spot)
{
    // An empty path starts at the origin, so arcTo first draws a line from there to the arc, and
    // closing the path gives a pie slice. Angles are Qt's: degrees, anticlockwise from the right.
    const auto portion = [&](const Spot& at, double from, double sweep) {
        QPainterPath shape;
        shape.arcTo(-45, -45, 90, 90, from, sweep);
        shape.closeSubpath();
        // The yellow paste goes first, 2.5 to the right and 2 down, and peeps out from under the
        // white rind as the cut side.
        at.at(2.5, 2).lay(shape, {.colour = 0xf3d684, .bevel = 3, .lift = 7, .gloss = 0.7});
        at.lay(shape,
               {.colour = 0xfcf8ee,
                .mottle = 0xeee3cc,
                .bevel = 4,
                .lift = 0.5,
                .gloss = 0,
                .rough = 0.15,
                .grain = 4,
                .emboss = 1.5,
                .worn = 0.6},
               [](Canvas& p) {
                   for (double y = -42; y < 45; y += 7)
                       smear(p, curve({{-45, y - 8}, {45, y + 8}}), 1.4, 0xdcc9a4, 0.6);
               });
    };
    // The wheel stops at 295 degrees and leaves a gap of 65. The wedge fills 50 of them, from 300
    // to 350, and is shifted by (20, 14), which is outwards along its middle line at 325, as if
    // just pulled out.
    portion(spot, 0, 295);
    portion(spot.at(20, 14), 300, 50);
}

void blueCheese(const Spot& spot)
{
    spot.lay(
        cut({{-44, 14}, {34, -28}, {44, 0}, {42, 28}}, 3),
        {.colour = 0xf6efd6,
         .mottle = 0xe6e0c2,
         .bevel = 3,
         .lift = 7,
         .rough = 0.2,
         .grain = 4,
         .emboss = 0.8,
         .worn = 0.9},
        [&](Canvas& p) {
            // A vein is a short curve from a random point. Its other two points stray from the
            // first, not from each other, which keeps it short.
            for (int vein = 0; vein < 34; ++vein) {
                const QPointF at = spot.within(42, 24);
                smear(p, curve({at, at + spot.within(4, 4), at + spot.within(8, 6)}), spot.random(0.8, 2.6), 0x3f5f60);
            }
            // The crust runs through the same three points as the right edge of the outline above;
            // change them together.
            smear(p, curve({{34, -28}, {44, 0}, {42, 28}}), 5, 0xb9a274);
        });
}

void grape(const Spot& spot)
{
    spot.lay(oval(11, 9.5), {.colour = spot.oneOf({0x5c1c44, 0x70244a, 0x43183c}),
                             .mottle = 0x6c4470,
                             .depth = 1,
                             .lift = 4,
                             .gloss = 0.75,
                             .rough = 0});
}

void figHalf(const Spot& spot)
{
    const QPainterPath half = outline({{27, 0}, {14, 7}, {2, 18}, {-14, 15}, {-20, 0}, {-14, -15}, {2, -18}, {14, -7}});
    spot.lay(half, {.colour = 0xf4e6bc, .bevel = 2.5, .lift = 5, .gloss = 0.7, .rough = 0.2, .grain = 3},
             [&](Canvas& p) {
                 // The skin has to follow the outline, so it is drawn before the translation. Pulp
                 // and seeds come after it and sit 3 further left, away from the pointed end.
                 streak(p, half, 3.4, 0x48203e);
                 p.translate(-3, 0);
                 smear(p, oval(8, 7), 11, 0xc02c3c);
                 stain(p, {}, {9, 7}, 0x8c1428);
                 speckle(p, spot, 50, {12, 11}, 1, 0xf4cc84);
             });
}

void cracker(const Spot& spot)
{
    spot.lay(fluted(21, 18, 1.2),
             {.colour = 0xf0d08c, .mottle = 0xe0b060, .edge = 0xc88c40, .bevel = 2.5, .gloss = 0.1, .rough = 0.2},
             [](Canvas& p) {
                 for (int angle = 0; angle < 360; angle += 60)
                     stain(p, polar(10, angle), {1.4, 1.4}, 0x7c4c1c);
             });
}

void oyster(const Spot& spot)
{
    // Makes a new random outline at each call, with a point every 12 degrees. The height depends
    // on x: the factor 28 + 8x is about 36 at the right end and 20 at the left, so the shell
    // narrows to the left.
    const auto shell = [&](double size, double wobble) {
        QList<QPointF> points;
        for (int angle = 0; angle < 360; angle += 12) {
            const QPointF point = polar(size + spot.jitter(wobble), angle);
            points.append({point.x() * 45, point.y() * (28 + 8 * point.x())});
        }
        return outline(points);
    };
    // The layers shrink from 1 through 0.92 and 0.83 to 0.66, which leaves a strip of the lower
    // ones in sight as a ragged edge.
    spot.lay(shell(1, 0.07), {.colour = 0x8a806c, .mottle = 0x4a453e, .bevel = 5, .lift = 6, .rough = 0.6, .grain = 3});
    spot.lay(shell(0.92, 0.05),
             {.colour = 0xcfc5ae, .mottle = 0x8d8272, .bevel = 2, .lift = 1, .rough = 0.5, .grain = 3});
    spot.lay(
        shell(0.83, 0.02),
        {.colour = 0xf8f5ee, .mottle = 0xdfe0e4, .bevel = 9, .depth = -0.5, .lift = 0.6, .gloss = 0.9, .rough = 0.04});
    // Kept in a variable because the dark fringe must follow this very outline; a second call of
    // shell would wobble differently.
    const QPainterPath mantle = shell(0.66, 0.035);
    spot.at(2, 0).lay(mantle,
                      {.colour = 0xcdbc9c,
                       .mottle = 0xb3a284,
                       .bevel = 4,
                       .depth = 0.5,
                       .lift = 1,
                       .gloss = 1,
                       .rough = 0.2,
                       .grain = 4,
                       .worn = 0.5},
                      [&](Canvas& p) {
                          smear(p, mantle, 2.8, 0x2a241e);
                          streak(p, shell(0.54, 0.04), 0.8, 0x4c4234, 0.7);
                      });
    spot.at(-4, 0).lay(
        blob(spot, 20, 11, 0.12),
        {.colour = 0xeee0c2, .mottle = 0xd8c7a2, .edge = 0xbfae8c, .depth = 0.5, .lift = 0.8, .gloss = 1});
    spot.at(15, 3).lay(blob(spot, 6, 7), {.colour = 0xe2d3bc, .depth = 0.3, .lift = 0.6, .gloss = 0.9});
}

void padronPepper(const Spot& spot)
{
    // Stem and flesh share one bend. They overlap between -24 and -22, close to y = 0, and veer to
    // the same side, so they look grown together.
    const double bend = spot.jitter(6);
    spot.lay(taper(curve({{-22, 0}, {-33, bend / 2}, {-43, bend * 1.6}}), {6, 3, 2.4, 2.4, 3}),
             {.colour = 0x7f8c38, .lift = 2.5});
    spot.lay(taper(curve({{-24, 0}, {0, bend}, {29, 0}}), {15, 25, spot.random(21, 26), spot.random(18, 23), 16, 7}),
             {.colour = spot.oneOf({0x4f8a1c, 0x5f9620, 0x3f7818}),
              .mottle = 0x6f9424,
              .depth = 0.65,
              .lift = 5,
              .gloss = 0.9,
              .rough = 0.36,
              .grain = 6,
              .fibre = 2.6,
              .worn = 0.6},
             [&](Canvas& p) {
                 for (int blister = 0; blister < 4; ++blister) {
                     // Both stains use this one point. The pale one measures 11 x 6 and the dark
                     // one at most about 8 x 3.6, so the scorch keeps a lighter halo.
                     const QPointF at = spot.within(21, 7);
                     stain(p, at, {11, 6}, 0xa89440, 0.7);
                     stain(p, at, {spot.random(3, 8), 3.6}, 0x24160a);
                 }
             });
}

void croquette(const Spot& spot)
{
    spot.lay(box(64, 35, 17),
             {.colour = 0xdf9c3a,
              .mottle = 0xc47a22,
              .edge = 0xa85e18,
              .lift = 8,
              .gloss = 0.3,
              .rough = 0.42,
              .grain = 1.8,
              .emboss = 0.5},
             [&](Canvas& p) {
                 // Pale crumbs first, then half as many dark ones over them.
                 speckle(p, spot, 260, {34, 19}, 1.3, 0xf6cf7c);
                 speckle(p, spot, 130, {34, 19}, 1.1, 0x8e4a12);
             });
}

void openCroquette(const Spot& spot)
{
    spot.lay(blob(spot, 20, 19, 0.04, 18),
             {.colour = 0xcf8a2e, .mottle = 0xa85e18, .bevel = 4, .lift = 8, .rough = 0.5, .grain = 1.8});
    // The filling is about 4 smaller all round than the crust beneath, which leaves a browned
    // ring.
    spot.lay(blob(spot, 16, 15, 0.06, 12),
             {.colour = 0xfbefd0, .mottle = 0xf2dfb0, .depth = 0.35, .lift = 0, .gloss = 0.8, .rough = 0.2});
    spot.scatter(9, 12, 11, diceOf(0xb03c38, 0xcc665a, 3.2));
}

void tomatoToast(const Spot& spot)
{
    breadSlice(spot);
    // At an opacity of 0.94 a little of the bread shows through the pulp.
    spot.lay(blob(spot, 42, 20, 0.13, 22),
             {.colour = 0xd9381a,
              .mottle = 0xee6434,
              .edge = 0xe8743c,
              .bevel = 4,
              .depth = 0.3,
              .lift = 0.4,
              .gloss = 0.8,
              .rough = 0.42,
              .grain = 3.4,
              .opacity = 0.94},
             [&](Canvas& p) {
                 speckle(p, spot, 40, {40, 18}, 3, 0xb82410);
                 speckle(p, spot, 22, {38, 17}, 1.7, 0xf6d070);
             });
    // The toppings spread over 34 x 14 at most, within the pulp's 42 x 20.
    spot.scatter(3, 30, 12, oilDrop);
    spot.scatter(7, 34, 14, saltFlake);
    spot.scatter(7, 34, 14, choppedHerb);
}

} // namespace

void iberianHam(const Spot& spot)
{
    plate(spot, porcelain);
    // The outer ring comes first, then a smaller one over it at 0.88, and last the breadsticks,
    // which cross in the middle.
    spot.ring(15, 82, [](const Spot& slice) { hamSlice(slice.turned(16)); });
    spot.turned(12).ring(8, 38, [](const Spot& slice) { hamSlice(slice.at(0, 0, 24, 0.88)); });
    spot.each({{-4, -7, 20}, {3, 7, 10}, {0, 0, 75}}, breadstick);
}

void cheeseBoard(const Spot& spot)
{
    // The handle overlaps the board by 20, from 140 to 160, so the union is a single outline. The
    // board is turned by -4 degrees, but the food on it is not.
    woodenBoard(spot.turned(-4), box(320, 216, 26) | box(90, 44, 20).translated(185, 0));
    spot.at(-132, -12).each({{0, -6, -52}, {3, -2, -33}, {6, 2, -14}, {6, 8, 6}, {3, 14, 26}}, manchegoSlice);
    camembert(spot.at(12, -46, -8));
    blueCheese(spot.at(22, 54, 8));
    // The stalk goes under the grapes. Three single grapes after the heap draw the bunch out
    // downwards.
    const Spot bunch = spot.at(104, -52);
    bunch.lay(band(curve({{0, 0}, {20, -30}, {36, -42}}), 3), {.colour = 0x77682c});
    bunch.heap(17, 33, grape);
    bunch.each({{6, 42, 70}, {-12, 40, 20}, {-2, 57, 100}}, grape);
    const Spot honey = spot.at(112, 54);
    bowl(honey, porcelain, 31);
    // A bowl of 31 has a well of 26.5, so honey with a radius of 23 leaves a strip of glaze around
    // it.
    sauce(honey, disc(23), 0xd98a12, 0xf0b838);
    spot.each({{-124, 80}, {-104, 78}, {-84, 82}}, cracker);
    spot.each({{-44, 78, -50}, {-28, 24, 200}}, figHalf);
    spot.each({{-48, -78, 60}, {64, 14, 0}, {136, 4, 70}, {0, 90, 10}}, walnut);
    rosemarySprig(spot.at(-146, -38, -50, 0.7));
}

void oysters(const Spot& spot)
{
    plate(spot, seaBlue, 136);
    // This pale patch fills the chinks between the ice cubes that are heaped on it.
    spot.lay(blob(spot, 116, 116, 0.02, 30),
             {.colour = 0xb9d2dc, .mottle = 0x8fb2c2, .bevel = 4, .lift = 1, .rough = 0.5});
    spot.heap(520, 117, diceOf(0xeef6f9, 0xbcd6e2, 8.5));
    // Six oysters stand 60 degrees apart, starting from -14, which leaves gaps around 16 and 76
    // degrees and opposite them. The lemon at (100, 29) lies at 16 degrees and the dill at (20,
    // 76) at 75, so both have to move if the ring is turned.
    spot.turned(-14).ring(6, 76, [](const Spot& at) { oyster(at.scaled(1.08)); });
    bowl(spot, porcelain, 27);
    sauce(spot, disc(19), 0x9c2438, 0xd0606a);
    spot.scatter(26, 15, 15, diceOf(0xe8b0bc, 0xc8708c, 3));
    spot.each({{100, 29, 106, 0.72}, {-100, -29, -74, 0.72}}, lemonWedge);
    spot.each({{20, 76, 76, 0.8}, {-20, -76, -104, 0.8}}, dillFrond);
}

void padronPeppers(const Spot& spot)
{
    plate(spot, stoneware, 128);
    spot.scatter(30, 100, 100, oilDrop);
    const auto large = [](const Spot& at) { padronPepper(at.scaled(1.15)); };
    spot.heap(17, 80, large);
    // The second heap lands on the first and keeps to a radius of 58 instead of 80, which builds
    // up the middle.
    spot.heap(8, 58, large);
    spot.scatter(110, 84, 84, saltFlake);
}

void hamCroquettes(const Spot& spot)
{
    plate(spot, charcoal);
    // The rocket is tucked under the croquettes; the parsley further down goes on top of them.
    spot.each({{-64, -50, 20}, {52, 56, -30}, {-80, 22, 100}}, rocketLeaf);
    spot.each({{-22, -74, -12}, {-54, -32, -28}, {-2, -22, 58}, {-62, 24, -18}, {-30, 66, 8}}, croquette);
    spot.each({{30, 36}, {70, 44, 40}}, openCroquette);
    const Spot aioli = spot.at(64, -34);
    bowl(aioli, stoneware, 37);
    whipped(aioli, 27, 0xf8e9b4);
    dust(aioli, 12, 10, 0xc0401a);
    spot.each({{-20, -74, 40, 0.9}, {-60, 22, 160, 0.9}, {24, 78, -20}}, parsleyLeaf);
    spot.scatter(30, 96, 96, crumb);
}

void tomatoBread(const Spot& spot)
{
    woodenBoard(spot.turned(3), box(310, 200, 18));
    // Turned by more than 70 degrees, the slices stand side by side, 68 and 70 apart, and leave
    // the right of the board to the tomatoes and garlic.
    spot.each({{-108, -2, -74, 1.25}, {-40, -10, -70, 1.36}, {30, -4, -76, 1.3}}, tomatoToast);
    tomatoSlice(spot.at(104, 2, 10, 1.15), 0xe2401e, 0xbc2810);
    spot.each({{96, -58, 0, 1.15}, {128, -42, 50}, {122, 58, 90, 1.1}}, cherryTomato);
    spot.each({{84, 62, -30}, {62, 82, 20, 0.9}}, garlicClove);
    spot.scatter(30, 140, 88, crumb);
}

void garlicPrawns(const Spot& spot)
{
    // The bread comes before the cazuela, which then covers whatever reaches under it.
    spot.each({{-152, 70, 60}, {-166, 6, 84}}, breadSlice);
    cazuela(spot.turned(-28), 116);
    // The sauce stops at 99, inside the cazuela's well of 116 - 10 = 106.
    spot.lay(disc(99), {.colour = 0xd8921a,
                        .mottle = 0xb05c10,
                        .edge = 0x8c400c,
                        .bevel = 10,
                        .depth = -0.08,
                        .lift = -2,
                        .gloss = 1,
                        .rough = 0.14,
                        .grain = 9});
    spot.scatter(60, 94, 94, oilDrop);
    // Garlic is strewn twice, here beneath the prawns and again over them, so that they seem to
    // lie in the sauce.
    spot.scatter(22, 88, 88, garlicSlice);
    spot.ring(7, 65, [](const Spot& at) { prawn(at.at(0, 0, -60, 1.06)); });
    prawn(spot.at(0, 0, 20, 1.2));
    spot.heap(8, 84, garlicSlice);
    spot.heap(11, 82, chilliRing);
    spot.scatter(110, 88, 88, choppedHerb);
}

void marinatedOlives(const Spot& spot)
{
    bowl(spot, porcelain, 112);
    oil(spot, disc(80));
    const auto large = [](const Spot& at) { olive(at.scaled(1.15)); };
    spot.heap(54, 84, large);
    // The lemon goes between two heaps of olives, so the 20 that follow can partly bury it.
    spot.each({{52, -44, 0, 1.1}, {-56, 34}}, lemonSlice);
    spot.heap(20, 56, large);
    spot.each({{-34, -44, 30}, {44, 40, -60}}, garlicClove);
    rosemarySprig(spot.at(-44, 22, -32, 1.1));
    spot.heap(6, 66, chilliRing);
    spot.scatter(50, 76, 76, choppedHerb);
}

} // namespace tarvex::paint::food
