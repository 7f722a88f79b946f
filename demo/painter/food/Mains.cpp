/*
 * Builds seven main courses by laying shapes one over another, so the order of calls within a dish
 * is its stacking order: what is laid later covers what lies beneath. Positions belong to a Spot,
 * and parts that must move together are placed from the same derived Spot. Local helpers draw the
 * larger pieces around their own origin, while garnishes are handed as functions to each, ring,
 * heap and scatter. In lay, the outline and Material give the body, and the callback draws the
 * markings in the same coordinates.
 */
#include "painter/food/Dishes.h"

#include "painter/food/Garnish.h"
#include "painter/food/Produce.h"
#include "painter/food/Shapes.h"
#include "painter/food/Tableware.h"

namespace tarvex::paint::food {

namespace {

void fin(const Spot& spot, const QPainterPath& shape)
{
    spot.lay(shape,
             {.colour = 0x77705f,
              .mottle = 0x9a7844,
              .edge = 0x3c3024,
              .bevel = 3,
              .depth = 0.3,
              .gloss = 0.5,
              .emboss = 0.8},
             [](Canvas& p) {
                 // The rays start 10 mm behind the root, so they are already spread where the fin
                 // begins; steps of 7 from -60 end at 59.
                 for (int angle = -60; angle <= 60; angle += 7)
                     streak(p, curve({{-10, 0}, polar(70, angle)}), 0.8, 0x2c241c, 0.6);
             });
}

void fishSkin(Canvas& canvas)
{
    canvas.fillRect(
        QRectF(-140, -45, 280, 90),
        linearGradient({0, -38}, {0, 34}, {{0, 0x38444c}, {0.35, 0x8d9a9e}, {0.65, 0xdadcd4}, {1, 0xf6efdc}}));
    canvas.setPen(QPen(faded(0x2c3438, 0.22), 0.45));
    // Odd columns drop by 2.3, half the row height of 4.6, so the scales interlock. Qt counts arcs
    // in sixteenths of a degree, and half a turn from -90 draws the right half of each ellipse,
    // bulging towards the tail.
    for (int column = 0; column < 48; ++column) {
        for (int row = -9; row < 9; ++row)
            canvas.drawArc(QRectF(-72 + column * 3.8, row * 4.6 + column % 2 * 2.3, 5, 4.6), -90 * 16, 180 * 16);
    }
    canvas.setPen(Qt::NoPen);
    stain(canvas, {0, 0}, {115, 32}, 0xc8841c, 0.72);
    streak(canvas, curve({{-66, -14}, {0, -13}, {110, 0}}), 0.8, 0x2c3030, 0.5);
    // Four cuts, at x = -40, -10, 20 and 50, shorten as the body narrows: the first runs from y
    // -27.9 to 26.9, the last from -21.4 to 20.4. The pale flesh has to come after the two dark
    // smears, which would otherwise hide it.
    for (double x = -40; x < 70; x += 30) {
        const QPainterPath score = curve({{x + 9, -25 + x / 14}, {x + 3, 0}, {x - 9, 24 - x / 14}});
        smear(canvas, score, 17, 0x7c400c, 0.4);
        smear(canvas, score, 7, 0x44200a, 0.8);
        canvas.fillPath(taper(score, {0.5, 4, 5.5, 4, 0.5}), QColor(0xfcf2dc));
    }
    smear(canvas, curve({{-84, -28}, {-68, -6}, {-72, 14}, {-88, 29}}), 2, 0x242424);
    streak(canvas, curve({{-96, -16}, {-88, 2}, {-98, 20}}), 0.9, 0x3a3c3c, 0.6);
    streak(canvas, curve({{-134, 2}, {-122, 5}, {-112, 10}}), 1.5, 0x242424);
}

void wholeFish(const Spot& spot)
{
    fin(spot.at(100, 0), cut({{0, -9}, {48, -30}, {36, 0}, {48, 30}, {0, 9}}, 5));
    fin(spot.at(-42, -24, -25), cut({{0, 0}, {18, -16}, {40, -6}, {54, 16}}, 4));
    fin(spot.at(22, -22, -15), cut({{0, 0}, {14, -16}, {54, 4}, {54, 16}}, 4));
    fin(spot.at(34, 22, 20), cut({{0, 0}, {18, 14}, {42, -4}, {40, -14}}, 4));
    // No colour is set, so the default white would show wherever fishSkin left a gap. Its fill
    // spans x -140 to 140 and y -45 to 45, and the outline has to stay inside that.
    spot.lay(outline({{-133, 2},
                      {-118, -13},
                      {-80, -30},
                      {-25, -38},
                      {40, -29},
                      {90, -13},
                      {110, -10},
                      {110, 10},
                      {90, 12},
                      {40, 29},
                      {-25, 38},
                      {-80, 30},
                      {-118, 15}}),
             {.depth = 0.45, .lift = 7, .gloss = 0.8, .rough = 0.1, .grain = 5}, fishSkin);
    fin(spot.at(-68, 10, 18, 0.6), leafShape(56, 22));
    spot.at(-108, -6).lay(disc(5.4),
                          {.colour = 0xe8dcb4, .edge = 0x6a6450, .depth = 0.4, .lift = 0.5, .gloss = 1, .rough = 0},
                          [](Canvas& p) { p.fillPath(disc(2.9), QColor(0x14161a)); });
}

/// Follows `line` from its thick end to its tip.
void tentacle(const Spot& spot, const QPainterPath& line)
{
    constexpr int steps = 24;
    // The narrower first width blunts the thick end; the others fall by 1.5 a step, from 37.5 to
    // 3.
    QList<double> widths{22};
    for (int step = 1; step <= steps; ++step)
        widths.append(39 - 36.0 * step / steps);
    spot.lay(
        taper(line, widths),
        {.colour = 0xa8382e, .mottle = 0x6c1c24, .edge = 0xc8664c, .lift = 6, .gloss = 0.85, .rough = 0.2, .worn = 0.6},
        [&](Canvas& p) {
            for (double along = 0.05; along < 0.9; along += 0.08)
                stain(p, line.pointAtPercent(along) + spot.within(4, 4), {8, 6}, 0x2c0e0a, 0.8);
        });
    // Places on a path are fractions from 0 to 1, so the gap in millimetres is divided by the
    // length. It shrinks from about 12.2 to 3.8 while the suckers shrink from 10.5 across to 2.4,
    // so neighbours in a row stay apart. The largest place is about 0.974, inside the range
    // pointAtPercent accepts.
    for (double along = 0.03; along < 0.97; along += (12.5 - 9 * along) / line.length()) {
        const double size = 1 - 0.8 * along;
        for (const auto& [lag, offset] : {std::pair{0.0, 18.0}, {0.016, 8.0}}) {
            const double place = along + lag * size;
            // Qt measures path angles counter-clockwise, hence the minus sign; the extra -90
            // points square across the line. Both offsets fall on the same side, and the lag moves
            // the second row slightly towards the tip.
            const QPointF at = line.pointAtPercent(place) + polar(offset * size, -90 - line.angleAtPercent(place));
            const Spot sucker = spot.at(at.x(), at.y(), 0, size);
            sucker.lay(disc(5.4), {.colour = 0xf6cdb0, .edge = 0xc0644c, .bevel = 2.5, .lift = 1.6, .gloss = 0.7});
            sucker.lay(disc(2.6), {.colour = 0x9c4034, .depth = -0.7, .lift = -1});
        }
    }
}

void lambChop(const Spot& spot)
{
    // The bone starts at x = 10, well under the meat, which is laid next and reaches x = 56, so
    // the joint is hidden.
    spot.lay(taper(curve({{10, -14}, {60, -15}, {108, -4}}), {13, 11, 8.5, 7.5, 7.5, 10}),
             {.colour = 0xf0dfbc, .mottle = 0xc89c60, .lift = 4, .gloss = 0.4, .fibre = 4});
    const QPainterPath meat =
        outline({{-34, 0}, {-24, -21}, {4, -25}, {34, -22}, {56, -18}, {54, -7}, {32, 6}, {12, 26}, {-18, 25}});
    spot.lay(meat,
             {.colour = 0x9c5428,
              .mottle = 0x6e3014,
              .edge = 0x54240e,
              .bevel = 7,
              .lift = 7,
              .gloss = 0.75,
              .rough = 0.3,
              .grain = 4,
              .emboss = 0.7,
              .worn = 0.45},
             [&](Canvas& p) {
                 stain(p, {-6, 0}, {22, 18}, 0xb8584a, 0.9);
                 smear(p, curve({{56, -9}, {30, 5}, {11, 24}, {-18, 24}}), 6, 0xe6b468, 0.9);
                 grillMarks(p, 60, 17, 30, 3.6);
             });
    spot.scatter(14, 24, 18, choppedHerb);
    spot.scatter(5, 24, 18, saltFlake);
}

void duckSlice(const Spot& spot)
{
    spot.lay(outline({{-38, 8}, {-30, -9}, {0, -16}, {30, -9}, {38, 8}, {20, 15}, {-20, 15}}),
             {.colour = 0xb84a4a,
              .mottle = 0xcc6c60,
              .edge = 0x9a6248,
              .bevel = 7,
              .depth = 0.3,
              .lift = 4,
              .gloss = 0.7,
              .rough = 0.16,
              .grain = 2.5,
              .fibre = 3,
              .worn = 0.15},
             [](Canvas& p) {
                 // Runs 1 mm past the outline at both ends. Each stroke is narrower than the one
                 // before, so fat, brown skin and a dark rim stay visible side by side.
                 const QPainterPath skin = curve({{-39, 8}, {-30, -9}, {0, -16}, {30, -9}, {39, 8}});
                 smear(p, skin, 13, 0xf4dcb0);
                 smear(p, skin, 8, 0xb8681c);
                 streak(p, skin, 4, 0x70320e);
             });
}

void glazedCarrot(const Spot& spot)
{
    spot.lay(band(curve({{-40, 1}, {-26, 0}}), 3), {.colour = 0x62962e});
    // The root starts at x = -30 and covers the last 4 mm of the stalk. A fibre of 0.3 squeezes
    // the 8 mm grain to about 2.4 along the length, which gives rings across the carrot.
    spot.lay(
        taper(curve({{-30, 0}, {0, spot.jitter(4)}, {36, 0}}), {10, 13, 11, 9, 6, 2}),
        {.colour = 0xf0841c, .mottle = 0xd0600e, .lift = 4, .gloss = 0.85, .rough = 0.14, .grain = 8, .fibre = 0.3});
}

} // namespace

void seaBass(const Spot& spot)
{
    const Spot dish = spot.turned(-12);
    platter(dish, seaBlue, 178, 112);
    dish.each({{-118, -34, -20}, {-104, 28, 165, 1.1}, {96, 30, 10, 1.2}}, dillFrond);
    dish.each({{-52, 54}, {-20, 60}, {12, 58}}, lemonSlice);
    dish.each({{56, 58, 20}, {90, 48, 80}, {-70, -60, 0}, {-34, -70, 50}}, roastPotato);
    dish.each({{62, -62}, {92, -50, 40}, {-96, 52}}, cherryTomato);
    // Laid after the trimmings, so that it rests on them: the belly reaches about y 36, while the
    // lemon slice centred at y 54 begins at 29. Herbs and salt follow and land on top.
    wholeFish(dish.at(-4, -4, 0, 1.06));
    rosemarySprig(dish.at(-20, -60, -6, 0.8));
    dish.scatter(60, 110, 56, choppedHerb);
    dish.scatter(20, 80, 26, saltFlake);
}

void salmon(const Spot& spot)
{
    plate(spot, charcoal);
    sauce(spot.at(-4, 14), blob(spot, 84, 62, 0.08), 0xf6e6b0, 0xf0d890);
    spot.at(-2, -46, -16).each({{0, -20, -3, 0.85}, {2, -8, -1, 0.95}, {0, 5, 1}, {0, 18, 2}}, asparagusSpear);
    const Spot fillet = spot.at(-4, 8, -20);
    // The negative emboss reverses Material's rule: the pale lines of fat sink and the dark sears
    // stand up.
    fillet.lay(
        cut({{-72, -30}, {0, -35}, {72, -27}, {76, 26}, {0, 33}, {-70, 32}}, 13),
        {.colour = 0xf5824a,
         .mottle = 0xee6c34,
         .edge = 0xd8682c,
         .bevel = 9,
         .lift = 8,
         .gloss = 0.7,
         .rough = 0.14,
         .grain = 4,
         .emboss = -0.7,
         .worn = 0.4},
        [&](Canvas& p) {
            // Begins 12 mm left of the fillet because the ends of each line bend up to 17 mm to
            // the right. Steps of 8 to 11 give between 16 and 21 lines.
            for (double x = -84; x < 84; x += spot.random(8, 11))
                smear(p, curve({{x + 17, -36}, {x + 5, -18}, {x, 2}, {x + 6, 20}, {x + 15, 36}}), 1.7, 0xffdcc0, 0.9);
            for (int sear = 0; sear < 9; ++sear)
                stain(p, spot.within(66, 26), {22, 11}, 0xa8480f, 0.4);
        });
    pepper(fillet, 62, 26);
    fillet.scatter(14, 60, 26, saltFlake);
    dillFrond(fillet.at(-20, 4, -12, 1.1));
    lemonWedge(spot.at(52, 70, -35));
    spot.at(-36, 62).scatter(12, 26, 12, dropOf(0x66782a, 3));
}

void octopus(const Spot& spot)
{
    plate(spot, seaBlue);
    spot.lay(blob(spot, 88, 80, 0.07, 10), {.colour = 0xf8e6ae,
                                            .mottle = 0xf2d890,
                                            .bevel = 12,
                                            .depth = 0.45,
                                            .lift = 2.5,
                                            .gloss = 0.5,
                                            .rough = 0.14,
                                            .grain = 14});
    spot.scatter(14, 80, 72, oilDrop);
    spot.each({{-50, -34}, {52, 40}, {0, 0}}, [](const Spot& at) { dust(at, 28, 22, 0xc43410); });
    const QPainterPath curl =
        curve({{-84, 12}, {-58, -34}, {-8, -60}, {46, -56}, {76, -26}, {64, 2}, {40, 0}, {36, -18}, {50, -22}});
    spot.each({{-24, -2, 20}, {6, 14, -30}}, roastPotato);
    tentacle(spot.at(2, -8, 0, 1.08), curl);
    // Turning the same curl by 184 degrees puts the second thick end on the opposite side, near x
    // 70 against -89. Sucker spacing follows the unscaled path, so both arms carry the same
    // number.
    tentacle(spot.at(-6, 22, 184, 0.9), curl);
    spot.scatter(36, 86, 80, choppedHerb);
    spot.scatter(22, 76, 70, saltFlake);
    parsleyLeaf(spot.at(-8, 0, -50, 1.2));
}

void mussels(const Spot& spot)
{
    spot.each({{-158, 64, 64}, {-172, 2, 86}}, breadSlice);
    bowl(spot, porcelain, 130);
    sauce(spot, disc(104), 0xe6c070, 0xf2dca4);
    // The ring goes down first; the heap then covers the inner ends of its shells.
    spot.turned(10).ring(12, 76, [](const Spot& at) { mussel(at.turned(35)); });
    spot.heap(11, 56, [](const Spot& at) { mussel(at.scaled(1.05)); });
    lemonWedge(spot.at(66, -62, 40));
    spot.heap(6, 84, chilliRing);
    spot.heap(5, 76, parsleyLeaf);
    spot.scatter(110, 96, 96, choppedHerb);
}

void ribEye(const Spot& spot)
{
    woodenBoard(spot.turned(-3), box(324, 218, 22));
    const Spot steak = spot.at(-38, -10, -14, 1.1);
    const QPainterPath cutOfBeef = outline(
        {{-94, 4}, {-78, -40}, {-26, -62}, {36, -56}, {82, -30}, {100, 6}, {78, 30}, {36, 44}, {-10, 62}, {-66, 50}});
    // Has to precede the steak, which would otherwise take the stain itself. The stain's 118 by 80
    // exceeds the outline's reach of 100 by 62, so juice shows around the meat.
    steak.tint([](Canvas& p) { stain(p, {4, 8}, {118, 80}, 0x5a2008, 0.8); });
    steak.lay(
        cutOfBeef,
        {.colour = 0x92482a,
         .mottle = 0x6a2a16,
         .edge = 0x4c1e0e,
         .bevel = 9,
         .lift = 11,
         .gloss = 0.75,
         .rough = 0.3,
         .grain = 3.6,
         .fibre = 1.8,
         .emboss = 0.9,
         .worn = 0.5},
        [&](Canvas& p) {
            smear(p, curve({{-80, -38}, {-26, -60}, {36, -54}, {82, -28}, {98, 6}}), 10, 0xdca45c);
            smear(p, curve({{-62, 34}, {-50, -12}, {-8, -30}, {34, -14}, {42, 10}, {30, 42}}), 3.6, 0xd09a5c, 0.8);
            stain(p, {38, -4}, {15, 10}, 0xe6bc78);
            grillMarks(p, 110, 25, 38, 5);
            grillMarks(p, 110, 25, -42, 3.4);
        });
    steak.at(-14, 2).lay(blob(spot, 15, 14, 0.05), {.colour = 0xf8e498, .bevel = 4, .gloss = 0.9}, [&](Canvas& p) {
        speckle(p, spot, 50, {14, 14}, 1.8, 0x3f7a24);
    });
    steak.scatter(40, 78, 46, saltFlake);
    rosemarySprig(spot.at(-100, 84, -12, 1.2));
    spot.each({{100, 30, 20}, {130, 54, 80}, {92, 66, -30}, {56, 72, 40}}, roastPotato);
    spot.each({{92, -70, 0, 1.1}, {122, -56, 40, 1.1}, {104, -34, 90, 1.1}}, cherryTomato);
    spot.each({{132, -4, 70}, {-128, -74, -20}}, garlicClove);
}

void lambChops(const Spot& spot)
{
    plate(spot, porcelain);
    spot.at(-22, 24).heap(22, 52, rocketLeaf);
    spot.each({{58, 58, 20}, {84, 28, 70}, {26, 84, -20}}, roastPotato);
    spot.each({{-62, -8, -62}, {-36, 34, -48}, {14, 30, -44}}, [](const Spot& at) { lambChop(at.scaled(1.08)); });
    rosemarySprig(spot.at(-82, 48, 32, 0.9));
    spot.at(58, 58).scatter(18, 34, 34, choppedHerb);
    spot.each({{-86, -52}, {-100, -22, 0, 0.7}, {-68, -74, 0, 0.7}}, dropOf(0x5c9a2c, 5.5));
}

void duck(const Spot& spot)
{
    plate(spot, stoneware);
    sauce(spot.at(0, 16, -14), blob(spot, 94, 52, 0.1, 10), 0x4a0c18, 0x94283a);
    spot.each({{-14, -78, -12}, {-22, -60, -18, 1.1}, {36, -68, 16, 0.9}}, glazedCarrot);
    for (int slice = 0; slice < 7; ++slice) {
        // Counted from the middle slice, so the squared terms treat both ends alike. The slices
        // run from x 63 to -63, 21 apart, which is less than their thickness, so each overlaps the
        // one before. Scale falls from 1.16 in the middle to 0.96 at the ends, and the linear term
        // lowers the left end, to y 30.4 against 6.4 on the right.
        const double along = slice - 3;
        duckSlice(
            spot.at(-along * 21, 4 + along * along * 1.6 + along * 4, 76 - along * 7, 1.16 - 0.022 * along * along));
    }
    spot.each({{-26, 76}, {-2, 72, 0, 1.1}, {22, 78}, {48, 62}, {78, -44}, {-80, -34}}, dropOf(0x86101e, 8.5));
    spot.each({{-22, -6, -14}, {30, 88, -30, 0.8}}, thymeSprig);
    spot.scatter(20, 66, 28, saltFlake);
    pepper(spot, 72, 34);
}

} // namespace tarvex::paint::food
