/*
 * Paints what a table is laid with: its surface, napkins, crockery, cutlery and glasses. A piece
 * is a stack of shapes around the spot's origin, so the order of the lay and tint calls is the
 * order of height. Crockery mostly starts with a full outline for the rim and covers it with a
 * smaller, hollow shape. Cutlery begins with the common handle and then gets its head. The weave,
 * grain and vein helpers draw on the canvas that lay hands to a callback, and use the spot for
 * random numbers alone.
 */
#include "painter/food/Tableware.h"

#include "painter/food/Shapes.h"

namespace tarvex::paint::food {

namespace {

constexpr Material brass{.colour = 0xc9a35c,
                         .mottle = 0xe3c684,
                         .edge = 0x9a7434,
                         .bevel = 3,
                         .depth = 0.6,
                         .lift = 2.5,
                         .gloss = 0.9,
                         .rough = 0,
                         .grain = 25};

// Leaves the edge colour at its default: rim fills it in from the glaze, while the wells go
// without.
Material glazed(const Glaze& glaze, double bevel, double depth, double lift)
{
    return {.colour = glaze.colour,
            .mottle = glaze.mottle,
            .bevel = bevel,
            .depth = depth,
            .lift = lift,
            .gloss = 0.5,
            .rough = 0,
            .grain = 14};
}

// Lays the full shape, not just a ring; the caller covers its middle with a well.
void rim(const Spot& spot, const QPainterPath& shape, const Glaze& glaze, double lift)
{
    Material material = glazed(glaze, 3.5, 0.8, lift);
    material.edge = glaze.rim;
    spot.lay(shape, material);
}

void weave(Canvas& canvas, const Spot& spot, QSizeF size)
{
    // Half the longer side serves both directions, so the threads fill a square: a napkin of 256 x
    // 120 gets 285 each way, from -128 to just under 128.
    const double reach = std::max(size.width(), size.height()) / 2;
    for (double at = -reach; at < reach; at += 0.9) {
        for (const QLineF& thread : {QLineF(at, -reach, at, reach), QLineF(-reach, at, reach, at)}) {
            const QRgb shade = spot.oneOf({0xffffff, 0x201408});
            canvas.setPen(QPen(faded(shade, spot.random(0.02, 0.13)), 0.5));
            canvas.drawLine(thread);
        }
    }
}

void woodGrain(Canvas& canvas, const Spot& spot, QSizeF size)
{
    const double patch = spot.random(0, 30);
    for (double y = -size.height() / 2 - 10; y < size.height() / 2 + 10; y += spot.random(0.8, 3.4)) {
        QList<QPointF> points;
        // The extra 30 is one whole step, so the last point lies at or beyond the right edge.
        for (double x = -size.width() / 2; x < size.width() / 2 + 30; x += 30)
            points.append({x, y + 7 * cloud(x / 420 + patch, y / 110)});
        const double width = spot.random(0.35, 1.2);
        streak(canvas, curve(points), width, 0x241004, spot.random(0.05, 0.3));
    }
}

void planks(const Spot& spot, QSizeF size, QRgb colour, QRgb mottle)
{
    constexpr double width = 118;
    // This dark ground shows through the 0.9 left between neighbouring planks.
    spot.tint([&](Canvas& p) { p.fillPath(box(size.width(), size.height(), 0), QColor(0x140b06)); });
    // A top 304 high gets planks centred on -132, -14 and 104. They reach from about -191 to 163
    // and so cover both edges, at -152 and 152.
    for (double y = -size.height() / 2 + 20; y < (size.height() + width) / 2; y += width) {
        spot.at(0, y).lay(box(size.width() + 8, width - 0.9, 0),
                          {.colour = colour,
                           .mottle = mottle,
                           .bevel = 1,
                           .lift = 0,
                           .gloss = 0.1,
                           .rough = 0.13,
                           .grain = 7,
                           .fibre = 14,
                           .worn = 0.7},
                          [&](Canvas& p) {
                              woodGrain(p, spot, {size.width(), width});
                          });
    }
}

void marbleVeins(Canvas& canvas, const Spot& spot, QSizeF size)
{
    for (int vein = 0; vein < 16; ++vein) {
        // A vein moves some 11 right for 9 down, about 370 sideways over a height of 304. Shifting
        // the start left by a third of the width makes up for part of that.
        QList<QPointF> points{{spot.jitter(size.width()) - size.width() / 3, -size.height() / 2}};
        // The 9 downwards is what ends the loop; a wobble that outweighed it could send the vein
        // back up.
        while (points.last().y() < size.height() / 2)
            points.append(points.last() + QPointF(11, 9) + spot.within(9, 8));
        // The same path twice: a broad, faint haze, then a thin, stronger core.
        smear(canvas, curve(points), spot.random(3, 12), 0x8b8a8c, 0.08);
        smear(canvas, curve(points), spot.random(0.4, 1.3), 0x77757a, 0.3);
    }
}

// The dark grip goes over the lower part of the brass neck, from -4 down. The neck's upper end at
// -40 is what a head has to overlap: the spoon's, centred on -64 and reaching 27 each way, ends at
// -37.
void handle(const Spot& spot)
{
    spot.lay(band(curve({{0, -40}, {0, 20}}), 4.6), brass);
    spot.lay(taper(curve({{0, -4}, {0, 100}}), {6, 7, 8, 9, 9.5, 9, 6}),
             {.colour = 0x232021, .lift = 3, .gloss = 0.6, .rough = 0});
}

} // namespace

void tableTop(const Spot& spot, Surface surface, QSizeF size)
{
    const QPainterPath top = box(size.width(), size.height(), 0);
    // Cloth and stone are one flat sheet, the woods a row of planks. A new Surface needs its own
    // case, or nothing is painted for it.
    switch (surface) {
    case Surface::Linen:
        return spot.lay(top,
                        {.colour = 0xd3c6b0,
                         .mottle = 0xcbbda5,
                         .depth = 0,
                         .lift = 0,
                         .gloss = 0,
                         .rough = 0.07,
                         .grain = 70,
                         .fibre = 2},
                        [&](Canvas& p) { weave(p, spot, size); });
    case Surface::Slate:
        // The number of specks is fixed, so a larger top is more thinly sprinkled.
        return spot.lay(top,
                        {.colour = 0x2b2f34,
                         .mottle = 0x3a3f45,
                         .depth = 0,
                         .lift = 0,
                         .gloss = 0.1,
                         .rough = 0.2,
                         .grain = 22,
                         .fibre = 1.6},
                        [&](Canvas& p) { speckle(p, spot, 2500, size * 0.7, 0.6, 0x565c62); });
    case Surface::Marble:
        return spot.lay(top,
                        {.colour = 0xe6e3de,
                         .mottle = 0xd4d2d0,
                         .depth = 0,
                         .lift = 0,
                         .gloss = 0,
                         .rough = 0,
                         .grain = 34,
                         .worn = 0.9},
                        [&](Canvas& p) { marbleVeins(p, spot, size); });
    case Surface::Walnut:
        return planks(spot, size, 0x553722, 0x3c2516);
    case Surface::Oak:
        return planks(spot, size, 0xb58d60, 0x9a7148);
    }
}

void napkin(const Spot& spot, QRgb colour)
{
    const Material cloth{
        .colour = colour, .bevel = 3, .depth = 0.5, .lift = 2, .gloss = 0, .rough = 0.3, .grain = 42, .fibre = 4};
    // The first fold lies 2 degrees askew and a little off centre, so slivers of it show from
    // under the second like a lower layer of cloth.
    for (const Spot& fold : {spot.at(3, 2, 92), spot.turned(90)}) {
        fold.lay(cut({{-125, -56}, {0, -58}, {124, -55}, {126, 56}, {10, 54}, {-123, 57}}, 4), cloth, [&](Canvas& p) {
            weave(p, spot, {256, 120});
            for (const double y : {-42.0, -37.0, 37.0, 42.0})
                streak(p, curve({{-126, y}, {0, y - 1.5}, {126, y}}), 1.4, 0xf4ecdc, 0.45);
        });
    }
}

void plate(const Spot& spot, const Glaze& glaze, double radius)
{
    platter(spot, glaze, radius, radius);
}

// The well is inset by 6, which leaves that much rim. The specks grow in number with the area: 132
// * 132 / 25 gives 696.
void platter(const Spot& spot, const Glaze& glaze, double radiusX, double radiusY)
{
    rim(spot, oval(radiusX, radiusY), glaze, 9);
    spot.lay(oval(radiusX - 6, radiusY - 6), glazed(glaze, 20, -0.26, 0), [&](Canvas& p) {
        speckle(p, spot, int(radiusX * radiusY / 25), {radiusX, radiusY}, 0.7, glaze.rim);
    });
}

// Lift and hollow grow with the radius: a honey bowl of 31 has a rim lift of 7.1, an olive bowl of
// 112 one of 15.2.
void bowl(const Spot& spot, const Glaze& glaze, double radius)
{
    rim(spot, disc(radius), glaze, 4 + radius / 10);
    spot.lay(disc(radius - 4.5), glazed(glaze, radius / 2, -0.55, -radius / 14));
}

// With the default radius of 134 the two fine lines run at 125 and 122, and the well reaches out
// to 99.
void pastaPlate(const Spot& spot, const Glaze& glaze, double radius)
{
    rim(spot, disc(radius), glaze, 12);
    spot.tint([&](Canvas& p) {
        for (const double inset : {9.0, 12.0})
            streak(p, disc(radius - inset), 0.6, glaze.rim, 0.7);
    });
    spot.lay(disc(radius * 0.74), glazed(glaze, 30, -0.45, -4));
}

void cazuela(const Spot& spot, double radius)
{
    // The lugs are centred on the edge and come first, so the body hides their inner half and
    // about 17 of the 34 stay in sight.
    for (const double side : {-1.0, 1.0})
        spot.at(side * radius, 0).lay(box(34, 46, 14), glazed(terracotta, 7, 0.8, 9));
    spot.lay(disc(radius), glazed(terracotta, 6, 0.9, 13));
    spot.lay(disc(radius - 10), glazed(terracotta, 12, -0.9, -7));
}

void ironPan(const Spot& spot, double radius)
{
    Material iron{.colour = 0x2a2928, .mottle = 0x3a3633, .bevel = 3, .lift = 11, .gloss = 0.55, .grain = 3};
    // The body covers the ends of these loops: on a pan of 120 they start at (112, 32), which is
    // 116.5 from the middle.
    for (const Spot& side : {spot, spot.turned(180)})
        side.at(radius, 0).lay(band(curve({{-8, -32}, {20, -26}, {28, 0}, {20, 26}, {-8, 32}}), 7), iron);
    spot.lay(disc(radius), iron);
    // The inside keeps the iron's colour and gloss but is hollow, so these changes must wait until
    // the body has been laid.
    iron.bevel = 14;
    iron.depth = -0.7;
    iron.lift = -5;
    spot.lay(disc(radius - 4), iron);
}

// The grain is centred on the spot, but the shape need not be. The cheese board with its handle
// spans -160 to 230, 390 wide: grain of that width would stop short of 230, while 390 * 1.3 / 2 =
// 253 covers it.
void woodenBoard(const Spot& spot, const QPainterPath& shape)
{
    spot.lay(shape,
             {.colour = 0xc4935a,
              .mottle = 0xa06c3a,
              .edge = 0x8c5a2e,
              .bevel = 4,
              .lift = 9,
              .gloss = 0.2,
              .grain = 8,
              .fibre = 9,
              .worn = 0.6},
             [&](Canvas& p) { woodGrain(p, spot, shape.boundingRect().size() * 1.3); });
}

void fork(const Spot& spot)
{
    handle(spot);
    QPainterPath head =
        outline({{0, -30}, {-3, -36}, {-10, -48}, {-11.4, -62}, {0, -63}, {11.4, -62}, {10, -48}, {3, -36}});
    // The tines start at -56, inside the head, and lean inwards: the one at 9.6 ends at 8.64.
    // United with the head they are laid as a single piece, without seams.
    for (const double x : {-9.6, -3.2, 3.2, 9.6})
        head |= cut({{x - 2, -56}, {x * 0.9 - 0.9, -98}, {x * 0.9 + 0.9, -98}, {x + 2, -56}}, 1);
    spot.lay(head, brass);
}

// The blade bulges to the left, towards the plate when it is laid on the right as in layPlace. The
// highlight follows that side.
void knife(const Spot& spot)
{
    handle(spot);
    spot.lay(cut({{2.6, -8}, {3, -106}, {-9, -92}, {-15, -55}, {-13, -22}, {-2.6, -12}}, 9), brass, [](Canvas& p) {
        smear(p, curve({{-3, -96}, {-9, -60}, {-8, -26}}), 4, 0xfaeec4, 0.5);
    });
}

void spoon(const Spot& spot)
{
    handle(spot);
    const Spot head = spot.at(0, -64);
    head.lay(oval(19, 27), brass);
    // The hollow is 1.4 smaller all round, which leaves a lip of plain brass.
    Material hollow = brass;
    hollow.bevel = 18;
    hollow.depth = -0.6;
    hollow.lift = -2;
    head.lay(oval(17.6, 25.6), hollow);
}

void wineGlass(const Spot& spot, Wine wine)
{
    struct Tint {
        QRgb centre;
        QRgb meniscus;
        double opacity;
    };
    // Whatever is neither red nor white gets the third tint. The opacity decides how far the foot
    // and stem, painted beforehand, show through: hardly at 0.94, plainly at 0.55.
    const Tint tint = wine == Wine::Red     ? Tint{0x35040f, 0x8c1428, 0.94}
                      : wine == Wine::White ? Tint{0xf6d458, 0xc89a24, 0.55}
                                            : Tint{0xf47860, 0xc43c38, 0.6};
    // The shadow, and then the foot and the stem as they show through the wine.
    spot.tint([&](Canvas& p) {
        streak(p, disc(40).translated(12, 15), 5, 0x0c0604, 0.04);
        stain(p, {16, 20}, {46, 46}, 0x0c0604, 0.3);
        stain(p, {12, 15}, {22, 22}, 0xfff4d8, 0.8);
        smear(p, disc(23).translated(-2, 2), 1.4, 0xffffff, 0.6);
        smear(p, disc(5), 2, 0xffffff);
    });
    spot.lay(disc(42), {.colour = 0xdfe6e8, .bevel = 12, .lift = 0, .gloss = 1, .rough = 0, .opacity = 0.16});
    spot.lay(disc(36), {.colour = tint.centre,
                        .edge = tint.meniscus,
                        .bevel = 14,
                        .depth = -0.12,
                        .lift = 0,
                        .gloss = 0.2,
                        .rough = 0,
                        .opacity = tint.opacity});
    spot.tint([](Canvas& p) {
        // Takes the two ends and the points a third and two thirds of the way between them: 170 to
        // 245 passes through 195 and 220. With taper's widths it becomes a crescent of reflected
        // light.
        const auto arc = [](double radius, double from, double to) {
            return curve({polar(radius, from), polar(radius, (2 * from + to) / 3), polar(radius, (from + 2 * to) / 3),
                          polar(radius, to)});
        };
        streak(p, disc(42), 0.6, 0xffffff, 0.4);
        streak(p, disc(32.4).translated(0.5, 0.6), 0.7, 0x201008, 0.25);
        streak(p, disc(32), 0.8, 0xffffff, 0.6);
        p.fillPath(taper(arc(38.5, 170, 245), {0.3, 2.4, 3.4, 2.4, 0.3}), faded(0xffffff, 0.85));
        p.fillPath(taper(arc(26, 20, 75), {0.3, 2, 3, 2, 0.3}), faded(0xffffff, 0.4));
    });
}

} // namespace tarvex::paint::food
