/*
 * Paints five plated starters, layer upon layer, so a later call covers the earlier ones where
 * they meet. The dish functions set out plate, base and garnish, while the helpers above them
 * paint one piece around its own origin and leave its position to the caller. Repeated pieces draw
 * their wobble afresh from the shared random source, so they vary.
 */
#include "painter/food/Dishes.h"

#include "painter/food/Garnish.h"
#include "painter/food/Produce.h"
#include "painter/food/Shapes.h"
#include "painter/food/Tableware.h"

namespace tarvex::paint::food {

namespace {

void burrataBall(const Spot& spot)
{
    spot.lay(blob(spot, 46, 44, 0.04),
             {.colour = 0xfffcf2,
              .mottle = 0xf8f1de,
              .depth = 0.75,
              .lift = 10,
              .gloss = 0.7,
              .rough = 0.05,
              .grain = 14,
              .emboss = 5},
             [&](Canvas& p) {
                 // Nine folds bend outwards from the middle. Drawn darker than the cheese, they
                 // sink through the emboss, and the small knot laid afterwards hides their inner
                 // ends.
                 for (int angle = 0; angle < 360; angle += 40)
                     smear(p, curve({polar(6, angle), polar(17, angle + 10), polar(spot.random(24, 36), angle + 14)}),
                           2, 0xe0d4b8, 0.5);
             });
    spot.lay(blob(spot, 10, 10, 0.25, 12), {.colour = 0xfffcf2, .lift = 2.5, .gloss = 0.6, .rough = 0.3});
}

void avocadoSlice(const Spot& spot)
{
    const QPainterPath back = curve({{-34, 0}, {0, -12}, {34, 0}});
    // The green stroke runs 6 above the middle line, where half the width is 7.5 at most, so it
    // hugs one edge and the shape cuts off the rest.
    spot.lay(taper(back, {1, 11, 15, 11, 1}), {.colour = 0xdfe07a, .bevel = 2, .gloss = 0.6, .rough = 0.04},
             [&](Canvas& p) { smear(p, back.translated(0, -6), 8, 0x5c9a28); });
}

void sesameSeed(const Spot& spot)
{
    spot.lay(oval(1.6, 0.9), {.colour = spot.oneOf({0xf6e6bc, 0xf6e6bc, 0x1c1816}), .lift = 0.5});
}

void friedEgg(const Spot& spot)
{
    spot.lay(blob(spot, 50, 44, 0.09, 26),
             {.colour = 0xd9a04c, .mottle = 0xa8641e, .bevel = 2, .lift = 4, .rough = 0.5, .grain = 3});
    // Smaller than the brown layer by about 4, which leaves a crisp fringe in view. A lift of 0
    // keeps it from casting a shadow there.
    spot.lay(blob(spot, 46, 40, 0.06, 14), {.colour = 0xfffdf6,
                                            .edge = 0xf6e8c6,
                                            .bevel = 9,
                                            .depth = 0.4,
                                            .lift = 0,
                                            .gloss = 0.7,
                                            .rough = 0.12,
                                            .grain = 11});
    spot.at(3, -2).lay(disc(18),
                       {.colour = 0xfcae14, .edge = 0xf28c0c, .depth = 0.7, .lift = 2.5, .gloss = 1, .rough = 0});
}

void beetSlice(const Spot& spot, QRgb flesh, QRgb rings)
{
    spot.lay(blob(spot, 27, 26, 0.04),
             {.colour = flesh, .bevel = 2.5, .lift = 3.5, .gloss = 0.85, .rough = 0.08, .worn = 0.4}, [&](Canvas& p) {
                 // Gives five rings, at 4, 8.8, 13.6, 18.4 and 23.2. The wear in the material
                 // thins them in patches.
                 for (double radius = 4; radius < 25; radius += 4.8)
                     smear(p, blob(spot, radius, radius, 0.05), 1.5, rings, 0.8);
             });
}

void goatCheese(const Spot& spot)
{
    spot.lay(blob(spot, 8.5, 7, 0.25, 10), {.colour = 0xfffcf2, .lift = 3, .gloss = 0.1, .rough = 0.4, .grain = 4});
}

} // namespace

void burrata(const Spot& spot)
{
    plate(spot, seaBlue);
    spot.ring(11, 70, [](const Spot& slice) {
        static constexpr std::pair<QRgb, QRgb> kinds[]{
            {0xe2401e, 0xb82410}, {0xf4b020, 0xd88410}, {0xd8341c, 0xa81c10}};
        // Truncation turns a number from 0 to just under 3 into the index 0, 1 or 2.
        const auto [flesh, jelly] = kinds[int(slice.random(0, 3))];
        tomatoSlice(slice.scaled(1.08), flesh, jelly);
    });
    burrataBall(spot);
    // The widths spread evenly along the line and need not match its points: here seven widths
    // follow four points.
    oil(spot, taper(curve({{-34, 8}, {-14, 26}, {14, 20}, {36, 28}}), {1, 4, 2, 6, 3, 5, 1}));
    spot.each(
        {{4, -6, -50}, {4, -6, 15, 0.75}, {52, 40, 30}, {-56, -30, 200}, {-30, 58, 120, 0.9}, {40, -62, -40, 0.8}},
        basilLeaf);
    spot.turned(10).ring(13, 108, dropOf(0x86a028, 3));
    pepper(spot, 60, 60);
    spot.scatter(24, 88, 88, saltFlake);
}

void gazpacho(const Spot& spot)
{
    plate(spot, sage, 134);
    bowl(spot, porcelain, 110);
    // The negative lift shades the soup along its upper left edge, so that it seems to lie below
    // the rim of the bowl.
    spot.lay(disc(92),
             {.colour = 0xe2502a,
              .mottle = 0xe86434,
              .edge = 0xc83c1c,
              .bevel = 6,
              .depth = -0.2,
              .lift = -2,
              .gloss = 0.6,
              .rough = 0.1,
              .grain = 4},
             [&](Canvas& p) {
                 speckle(p, spot, 700, {92, 92}, 1, 0xb42c12);
             });
    QList<QPointF> swirl;
    // Fourteen points, 36 degrees apart, make 1.3 turns while the radius grows from 42 to about
    // 76, which keeps the oil outside the dice heaped within 38.
    for (int step = 0; step < 14; ++step)
        swirl.append(polar(42 + step * 2.6 + spot.jitter(2), step * 36));
    oil(spot, taper(curve(swirl), {1, 3, 5, 3, 2, 5, 6, 3, 2, 3, 5, 6, 4, 2, 3, 5, 3, 2, 4, 5, 3, 2, 1}));
    spot.scatter(16, 80, 80, oilDrop);
    spot.heap(26, 38, diceOf(0xd6e8a8, 0x6aa83a, 9));
    spot.heap(10, 32, diceOf(0xc81c10, 0xe23c1c, 8));
    spot.heap(8, 32, diceOf(0xf4e4ec, 0xb0609a, 5.5));
    spot.heap(6, 27, diceOf(0xeec474, 0xc88a34, 12));
    spot.each({{2, -2, -60, 0.8}, {2, -2, 30, 0.65}}, basilLeaf);
    pepper(spot, 62, 62);
}

void tunaTartare(const Spot& spot)
{
    plate(spot, porcelain);
    // Moves and enlarges the whole stack at once, while calls on the spot itself keep to the
    // plate.
    const Spot tower = spot.at(-14, -2, 0, 1.16);
    tower.turned(10).ring(22, 72, dropOf(0x4a220c, 2.2));
    tower.lay(disc(60), {.colour = 0x9dbb48, .bevel = 4, .lift = 13});
    tower.ring(34, 56, diceOf(0xc6d866, 0x7fae34, 11));
    // A base in the colour of the tuna shows between the dice heaped on it, where the green disc
    // would otherwise come through.
    tower.lay(disc(51), {.colour = 0x7c1020, .bevel = 3, .lift = 4});
    tower.heap(84, 49, diceOf(0xc0203a, 0xe04858, 11.5));
    tower.heap(26, 36, diceOf(0xd02c44, 0xe85c68, 11));
    tower.scatter(80, 48, 48, sesameSeed);
    tower.scatter(26, 44, 44, choppedHerb);
    tower.scatter(12, 12, 12, cress);
    spot.at(86, 14, 98).each({{0, 6, -12}, {0, -3, -2}, {0, -12, 8}}, avocadoSlice);
    spot.each({{54, -76, 0, 1.2}, {72, -58}, {34, -90, 0, 0.7}, {44, 82}, {24, 92, 0, 0.7}}, dropOf(0xf2a038, 5.5));
}

void asparagusWithEgg(const Spot& spot)
{
    plate(spot, charcoal);
    const Spot bundle = spot.turned(-28);
    // The spears go from the outside in, so the middle one, which is also the largest, lies on
    // top.
    bundle.each({{-4, -46, -5},
                 {2, 46, 5},
                 {0, -31, -3, 1.1},
                 {2, 31, 3, 1.1},
                 {-2, -15, -2, 1.15},
                 {0, 16, 1, 1.15},
                 {2, 0, 0, 1.2}},
                asparagusSpear);
    friedEgg(spot.at(-14, 8));
    spot.each({{44, 26, 20}, {20, -54, -40}, {-70, -12, 70}, {-34, 66, 10}, {62, -30, 100}}, cheeseShaving);
    spot.scatter(12, 100, 100, oilDrop);
    // Uses the place of the egg and radii a little smaller than its white, so that the pepper
    // lands on it.
    pepper(spot.at(-14, 8), 38, 34);
    spot.scatter(22, 50, 44, choppedHerb);
    spot.scatter(26, 80, 70, saltFlake);
}

void beetrootSalad(const Spot& spot)
{
    plate(spot, porcelain);
    spot.heap(54, 90, rocketLeaf);
    // Eight slices about 54 wide stand some 46 apart, so they overlap into a closed ring.
    spot.ring(8, 60, [](const Spot& slice) { beetSlice(slice, 0x780c38, 0xa82858); });
    spot.each({{-34, -26}, {40, 22, 0, 0.9}}, [](const Spot& slice) { beetSlice(slice, 0xf0a420, 0xfad060); });
    spot.each({{20, -28}, {-18, 28, 0, 0.95}}, [](const Spot& slice) { beetSlice(slice, 0xc82060, 0xfbdde2); });
    // These leaves come after the slices and partly cover them, so the beetroot looks tucked into
    // the salad rather than set on it.
    spot.heap(6, 54, [](const Spot& leaf) { rocketLeaf(leaf.scaled(0.8)); });
    spot.heap(13, 78, goatCheese);
    spot.heap(7, 76, [](const Spot& nut) { walnut(nut.scaled(0.85)); });

    pepper(spot, 80, 80);
}

} // namespace tarvex::paint::food
