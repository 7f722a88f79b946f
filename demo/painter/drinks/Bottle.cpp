/*
 * Paints bottles of several shapes, each described by a Mould: an outline plus the heights of its
 * label, closure and filling. paintBottle moves the origin to the foot and scales the canvas,
 * after which the other functions work in the mould's units, with a height h at y = -h. It paints
 * from back to front: shadow, drink and glass, label, closure. The closure's kind then chooses
 * between capsule, foil, stopper and crown cap.
 */
#include "painter/drinks/Bottle.h"

#include "painter/Colour.h"

#include <map>
#include <numeric>

namespace tarvex::paint::drinks {

namespace {

enum class Closure { Capsule, Foil, Stopper, CrownCap };

// The heights are measured upwards from the foot, in the same units as the knots of the body.
struct Mould {
    Vessel body;
    double labelFrom;
    double labelTo;
    Closure closure;
    /// Where the closure begins.
    double closureFrom;
    /// How far the bottle is filled.
    double level;
};

/// A body with a rounded heel, straight walls of `radius`, and then `upper`.
Vessel blown(double radius, std::vector<Vessel::Knot> upper)
{
    // Each knot is a height and a radius. The heel takes up the lowest 7 units, so `upper` has to
    // start above that; for a radius of 37 it widens from 33 over 35.7 to 37.
    upper.insert(upper.begin(), {{0, radius - 4}, {2, radius - 1.3}, {7, radius}});
    return {std::move(upper), 0.085};
}

// The table is built on first use and lives until the program ends, so references into it stay
// valid. A shape without an entry makes `at` throw. After the body come the label's lower and
// upper edge, the closure, its start and the level: a Bordeaux has its label from 48 to 152, its
// capsule from 246 and its drink up to 238.
const Mould& mouldOf(Bottle::Shape shape)
{
    using enum Bottle::Shape;
    // clang-format off
    static const std::map<Bottle::Shape, Mould> moulds{
        {Bordeaux, {blown(37, {{182, 38}, {198, 34.5}, {211, 24.5}, {221, 16.8}, {236, 14.4}, {286, 13.8},
                               {288, 15.2}, {297, 15.2}, {298, 14.2}, {302, 14}}),
                    48, 152, Closure::Capsule, 246, 238}},
        {Burgundy, {blown(40.5, {{120, 40.5}, {148, 37.5}, {180, 27.5}, {210, 18}, {242, 14.4}, {281, 13.8},
                                 {283, 15.3}, {291, 15.3}, {292, 14.2}, {296, 14}}),
                    28, 118, Closure::Capsule, 240, 230}},
        {Hock, {blown(36, {{112, 36}, {150, 33}, {200, 22.5}, {245, 15.4}, {280, 13.6}, {304, 13.3}, {306, 14.7},
                           {314, 14.7}, {315, 13.7}, {319, 13.5}}),
                24, 114, Closure::Capsule, 262, 250}},
        {Sparkling, {blown(43, {{112, 43}, {142, 39.5}, {178, 28}, {212, 18.8}, {250, 15.4}, {280, 14.8}, {285, 17},
                                {291, 15.6}, {298, 17.6}, {308, 17.2}, {313, 13.5}, {315, 7}}),
                     24, 112, Closure::Foil, 192, 230}},
        {Port, {blown(37.5, {{160, 39.5}, {174, 35.5}, {184, 24}, {193, 15.5}, {203, 14.2}, {228, 16.4}, {256, 13.6},
                             {266, 13.6}, {268, 16}, {281, 16}, {282, 15}}),
                40, 136, Closure::Capsule, 236, 214}},
        {Half, {blown(29, {{158, 30}, {172, 27}, {183, 19.5}, {192, 14}, {205, 12.4}, {250, 12}, {252, 13.3},
                           {260, 13.3}, {261, 12.4}, {264, 12.2}}),
                40, 126, Closure::Capsule, 218, 206}},
        {Whisky, {blown(40, {{152, 41}, {168, 37}, {180, 25}, {189, 16.5}, {198, 15}, {218, 17.2}, {243, 13.8},
                             {256, 13.8}, {258, 16.4}, {275, 16.4}, {276, 15}}),
                  36, 134, Closure::Capsule, 232, 208}},
        {Decanter, {blown(41, {{40, 44.5}, {112, 48}, {136, 43}, {153, 28}, {166, 16.5}, {186, 13.6}, {222, 13.2},
                               {224, 16}, {229, 16}}),
                    28, 114, Closure::Stopper, 196, 178}},
        {Flask, {blown(44, {{148, 44}, {160, 41}, {169, 30}, {175, 18.5}, {184, 15}, {212, 14.6}, {214, 17.4},
                            {220, 17.4}}),
                 30, 132, Closure::Stopper, 190, 166}},
        {Tall, {blown(34, {{196, 36}, {210, 32}, {222, 21}, {232, 14.6}, {246, 13.2}, {278, 13}, {280, 14.6},
                           {301, 14.6}, {302, 13.6}}),
                62, 166, Closure::Capsule, 266, 242}},
        {Beer, {blown(30.5, {{116, 30.5}, {131, 27.5}, {146, 19.5}, {162, 16}, {208, 12.4}, {213, 13.8}, {220, 12.6},
                             {222, 14.4}, {227, 13.4}, {228, 12}}),
                26, 106, Closure::CrownCap, 221, 184}},
        {Water, {blown(37, {{118, 38}, {150, 34.5}, {188, 23}, {222, 15.4}, {252, 13.4}, {255, 14.6}, {273, 14.6},
                            {274, 13.6}}),
                 36, 114, Closure::Capsule, 250, 226}},
    };
    // clang-format on
    return moulds.at(shape);
}

const QColor giltColour(0xC9A24E);

void paintBottleGlass(Canvas& canvas, const Bottle& bottle, const Mould& mould)
{
    const Vessel& body = mould.body;
    // The difference of 1.8 is the thickness of the glass, which keeps the drink inside the
    // outline.
    const Vessel hollow = body.grown(-1.8);
    const QPainterPath whole = body.solid(0, body.top());
    const QPainterPath drink = hollow.solid(7, mould.level);

    // The tinted base reaches up to 9 and the drink starts at 7, so the overlap leaves no gap
    // between them.
    body.shade(canvas, body.wall(0, 9), Material::liquid(faded(bottle.drink, 0.6)));
    hollow.shade(canvas, drink, Material::liquid(bottle.drink));
    // The surface of the drink is drawn as a lighter ellipse at the level.
    canvas.setBrush(faded(bottle.drink.lighter(140), 0.7));
    canvas.drawEllipse(hollow.ring(mould.level));

    // The punt darkens the bottom, and the light that came through the drink gathers above it.
    const double radius = body.radius(20);
    canvas.glow({0, -8}, radius * 0.9, 13, faded(bottle.drink.darker(260), 0.55));
    canvas.glow({radius * 0.4, -20}, radius * 0.45, 18, faded(glowOf(bottle.drink), 0.5));

    Material glass = Material::crystal();
    // A glass colour with no opacity means clear glass and leaves the crystal as it is. Otherwise
    // the colour replaces both tones, and the dark one gets a fixed alpha of 240 however
    // translucent the colour is.
    if (bottle.glass.alpha() > 0) {
        glass.light = bottle.glass;
        glass.dark = bottle.glass.darker(300);
        glass.dark.setAlpha(240);
    }
    glass.gloss = 0.95;
    // The glass goes over the drink, so its shading and gloss also cover what is inside.
    body.shade(canvas, whole, glass);
    canvas.strokePath(body.grown(-1).frontArc(5), QPen(faded(Qt::white, 0.16), 0.7));
}

void paintSleeve(Canvas& canvas, const Vessel& body, double from, double to, const QColor& colour)
{
    // Slightly wider than the bottle, so that the foil lies on the glass and covers its edge.
    const Vessel sleeve = body.grown(0.35);
    sleeve.shade(canvas, sleeve.wall(from, to), Material::foil(colour));
}

/// The crumpled foil of a sparkling wine ends in a collar with a seal.
void paintFoilCollar(Canvas& canvas, const Bottle& bottle, const Mould& mould)
{
    const Vessel& body = mould.body;
    const double from = mould.closureFrom;
    // Seeded with the title, so that a label keeps its pattern of creases from one painting to the
    // next.
    Random random(bottle.label.title);
    for (int crease = 0; crease < 150; ++crease) {
        // The creases start above the collar, whose gilt edge ends at `from` + 14. For the
        // sparkling bottle they begin between 210 and 309.
        const double height = random.between(from + 18, body.top() - 6);
        // At most 0.8 of the radius from the middle, so the creases stay clear of the outline.
        const QPointF start(random.between(-0.8, 0.8) * body.radius(height), -height);
        canvas.setPen(QPen(faded(crease % 2 ? Qt::white : Qt::black, 0.13), 0.4));
        canvas.drawLine(start, start + QPointF(random.spread(2), random.between(1, 5)));
    }
    const QColor collar = bottle.label.inks.darkest();
    // The gilt sleeve goes first and the collar over it is 1.2 shorter at either end, which leaves
    // a gilt line along both edges.
    paintSleeve(canvas, body, from - 3, from + 14, giltColour);
    paintSleeve(canvas, body, from - 1.8, from + 12.8, collar);
    const QPointF seal(0, -from - 1);
    canvas.setPen(QPen(giltColour, 1));
    canvas.setBrush(collar);
    canvas.drawEllipse(seal, 11, 11);
    // The emblem's box is 40 x 17, so half of that is subtracted to centre it on the seal.
    paintEmblem(canvas, Emblem::Wreath, {seal - QPointF(20, 8.5), QSizeF(40, 17)}, {collar, giltColour, giltColour},
                bottle.label.house);
}

void paintClosure(Canvas& canvas, const Bottle& bottle, const Mould& mould)
{
    const Vessel& body = mould.body;
    const double from = mould.closureFrom;
    const double top = body.top();
    if (mould.closure == Closure::Stopper) {
        // Narrower than the neck by 5.5 a side, so that the cork sits inside it, through its top
        // 16 units.
        const Vessel cork = body.grown(-5.5);
        cork.shade(canvas, cork.wall(top - 16, top), {Material::Finish::Opaque, 0xC9A474, 0x6B4B2A});
        paintSleeve(canvas, body, from, from + 12, bottle.label.inks.accent);
        // The knob stands on the mouth and adds 17 to the height: a decanter whose body ends at
        // 229 reaches 246. The body's top does not include this.
        const Vessel knob({{top, 16.5}, {top + 2, 18.5}, {top + 14, 19}, {top + 17, 17}}, 0.085);
        knob.shade(canvas, knob.solid(top, knob.top()), Material::foil(bottle.capsule));
        return;
    }

    // A solid shape and not a wall, because the cap also closes the top.
    const Vessel cap = body.grown(0.35);
    cap.shade(canvas, cap.solid(from, top), Material::foil(bottle.capsule));
    if (mould.closure == Closure::Foil) {
        paintFoilCollar(canvas, bottle, mould);
    } else if (mould.closure == Closure::CrownCap) {
        // The dots suggest the crimped rim of the cap.
        canvas.strokePath(cap.frontArc(from + 1.4), QPen(faded(Qt::black, 0.45), 1.3, Qt::DotLine, Qt::FlatCap));
        // The neck label has fixed heights, which suit the beer mould, the only one with a crown
        // cap. The accent shows for 3 units above and below the paper.
        paintSleeve(canvas, body, 166, 192, bottle.label.inks.accent);
        paintSleeve(canvas, body, 169, 189, bottle.label.inks.paper);
        paintEmblem(canvas, Emblem::Sun, {-16, -184.5, 32, 14}, bottle.label.inks, {});
    } else {
        // A broad and a fine gilt band near the lower edge of the capsule.
        paintSleeve(canvas, body, from + 2.5, from + 4.5, giltColour);
        paintSleeve(canvas, body, from + 6, from + 6.6, giltColour);
    }
}

} // namespace

// The reference points into the table of moulds and stays valid for the whole run.
const Vessel& bottleBody(Bottle::Shape shape)
{
    return mouldOf(shape).body;
}

// This is a height above the foot in the mould's units, 152 for a Bordeaux, so on the canvas it
// has to be negated and scaled.
double labelTop(Bottle::Shape shape)
{
    return mouldOf(shape).labelTo;
}

void paintBottle(Canvas& canvas, const Bottle& bottle, QPointF foot, double scale)
{
    const Mould& mould = mouldOf(bottle.shape);
    // The functions called below change pens and brushes freely; the restore at the end undoes
    // that along with the move and the scaling.
    canvas.save();
    canvas.setPen(Qt::NoPen);
    canvas.translate(foot);
    canvas.scale(scale, scale);

    paintFootShadow(canvas, mould.body.radius(7), 0.6);
    paintBottleGlass(canvas, bottle, mould);

    // The label is painted a little finer than the picture, because its sides are squeezed.
    const QSizeF sheet(mould.body.sheetWidth(std::midpoint(mould.labelFrom, mould.labelTo)),
                       mould.labelTo - mould.labelFrom);
    // m11 holds the pixels for each unit, including any scaling the caller has set, and the
    // absolute value allows for a mirrored canvas. At 2 pixels a unit the label gets 2.5, so one
    // 104 high is painted 260 pixels high.
    const double fineness = 1.25 * std::abs(canvas.transform().m11());
    mould.body.wrap(canvas, paintLabel(bottle.label, (sheet * fineness).toSize()), mould.labelFrom, mould.labelTo);

    // Comes after the glass, which would otherwise cover the foil with its gloss.
    paintClosure(canvas, bottle, mould);
    canvas.restore();
}

} // namespace tarvex::paint::drinks
