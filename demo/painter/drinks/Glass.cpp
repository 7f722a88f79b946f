/*
 * Paints a filled glass from a table of outlines and filling heights. Heights count upwards from
 * the foot in millimetres, while the canvas's y grows downwards, so they are negated when painted.
 * paintGlass moves the origin to the foot and layers shadow, drink, crystal and garnish, in that
 * order, so that the glass's highlights lie over the drink. The painters expect the pen to be off
 * and turn it off again after using one.
 */
#include "painter/drinks/Glass.h"

#include "painter/Colour.h"
#include "painter/Figures.h"
#include "painter/Random.h"

#include <map>

namespace tarvex::paint::drinks {

namespace {

// Shared by stemmed and straight glasses, so that all are seen from the same angle.
constexpr double glassTilt = 0.13;

// One glass's outline and filling. The painters need floor below level, and level below the body's
// top.
struct Glassware {
    Vessel body;
    /// Where the hollow begins, and how far it is filled.
    double floor;
    // Height of the drink's surface above the foot, not the depth of the drink.
    double level;
    // Measured down from level and used only if the glass has a head: a pint's reaches from 134 to
    // 160.
    double headHeight = 7;
};

/// A foot of `radius` and a stem that opens into `bowl`.
Vessel stemmed(double radius, std::vector<Vessel::Knot> bowl)
{
    // The bowl must have at least one knot, and its first has to lie above 18 for the inserted
    // heights to keep rising. A bowl starting at 92 gets stem knots at 46 and 85.
    const double stemTop = bowl.front().height;
    bowl.insert(bowl.begin(),
                {{0, radius}, {1.5, radius - 1}, {4.5, 13}, {9, 4.6}, {stemTop * 0.5, 2.9}, {stemTop - 7, 3.4}});
    return {std::move(bowl), glassTilt};
}

const Glassware& glasswareOf(Glass::Shape shape)
{
    using enum Glass::Shape;
    // Built on the first call and kept to the end of the program, so references into it stay
    // valid. A shape without an entry makes at() throw.
    static const std::map<Glass::Shape, Glassware> shelf{
        {RedWine,
         {stemmed(36, {{92, 7}, {98, 20}, {109, 33}, {124, 41.5}, {142, 44}, {172, 40.5}, {210, 31}}), 94, 143}},
        {WhiteWine,
         {stemmed(33, {{92, 6}, {98, 17}, {109, 28.5}, {124, 36}, {141, 38}, {168, 35.3}, {200, 28.5}}), 94, 147}},
        {Balloon, {stemmed(37, {{72, 8}, {78, 23}, {91, 39}, {109, 49}, {130, 52}, {158, 48.5}, {186, 40}}), 74, 160}},
        {Flute, {stemmed(31, {{84, 5}, {96, 13}, {120, 22.5}, {160, 27}, {218, 23}}), 87, 190, 4}},
        {Copita, {stemmed(29, {{60, 6}, {67, 17}, {80, 27}, {98, 30.5}, {130, 26}, {158, 21}}), 62, 106}},
        {Snifter, {stemmed(35, {{32, 8}, {38, 25}, {50, 40}, {72, 47}, {102, 41}, {130, 29}}), 34, 66}},
        {Rocks, {{{{0, 35}, {3, 38}, {92, 42}}, glassTilt}, 15, 68}},
        {Highball, {{{{0, 28}, {3, 31}, {150, 34}}, glassTilt}, 14, 130}},
        {Martini, {stemmed(37, {{96, 5}, {104, 12}, {134, 36}, {162, 58}}), 98, 151}},
        {Coupe, {stemmed(36, {{90, 8}, {95, 24}, {106, 41}, {122, 50}, {142, 52}}), 92, 133}},
        {Pint, {{{{0, 27}, {3, 29}, {40, 29}, {112, 39}, {138, 39.5}, {162, 37}}, glassTilt}, 12, 160, 26}},
        {Toddy, {stemmed(32, {{28, 8}, {34, 22}, {48, 31}, {80, 33}, {138, 37}}), 31, 132, 24}},
    };
    return shelf.at(shape);
}

/// A cube seen across one edge, around the origin.
void paintIceCube(Canvas& canvas, Random& random)
{
    // Moves the near edge sideways and the far corner the opposite way, as if the cube were turned
    // a little.
    const double edge = random.between(-6, 6);
    const QPointF corner(edge, -5);
    const QPointF top(-edge, -16);
    const QPointF left(-14, -11);
    const QPointF right(14, -11);
    const QPointF bottom(edge, 16);
    // The length of the upright edges. It has to equal the distance from corner to bottom, -5 to
    // 16, for the side faces to be parallelograms.
    const QPointF drop(0, 21);
    const auto face = [&](const QPolygonF& corners, double brightness) {
        const QRectF box = corners.boundingRect();
        canvas.setBrush(linearGradient(box.topLeft(), box.bottomRight(),
                                       {{0, faded(Qt::white, brightness)}, {1, faded(Qt::white, brightness * 0.2)}}));
        canvas.drawPolygon(corners);
    };
    canvas.setPen(QPen(QColor(40, 50, 60, 16), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Top, left and right face grow dimmer in turn, so the light seems to come from the upper
    // left.
    face(QPolygonF({left, top, right, corner}), 0.6);
    face(QPolygonF({left, corner, bottom, left + drop}), 0.36);
    face(QPolygonF({corner, right, right + drop, bottom}), 0.16);
    canvas.setPen(Qt::NoPen);
    for (const QPointF end : {left, right, bottom})
        canvas.fillPath(pointedLeaf(corner, end, 1.3), faded(Qt::white, 0.6));
    canvas.fillPath(pointedLeaf(right + drop, bottom, 1.4), faded(Qt::white, 0.35));
    canvas.glow({0, 3}, 7, 7, faded(Qt::white, 0.25));
}

void paintIce(Canvas& canvas, const Vessel& hollow, const Glassware& ware, Random& random)
{
    constexpr double reach = 17;
    double side = 1;
    // Works down from just under the surface and stops while a cube still clears the floor; less
    // than 22 of depth leaves no room for any. In the rocks glass cubes sit at 63, 50 and 37.
    for (double height = ware.level - 5; height > ware.floor + reach;) {
        // How far a cube's centre may move from the axis. The radius is taken below the centre,
        // where most bowls are narrower, and a glass too narrow for any play gives 0.
        const double room = std::max(hollow.radius(height - reach / 2) - reach - 1, 0.0);
        // Flipped before use, so the first cube goes to the left and the rest alternate.
        side = -side;
        canvas.save();
        canvas.translate(side * room * random.between(0.6, 0.95), -height);
        canvas.rotate(random.between(-30, 30));
        paintIceCube(canvas, random);
        canvas.restore();
        // A wide glass has room for two cubes side by side.
        height -= room > reach ? 13 : 19;
    }
}

void paintBubbles(Canvas& canvas, const Vessel& hollow, const Glassware& ware, Random& random)
{
    for (int bubble = 0; bubble < 130; ++bubble) {
        const double height = random.between(ware.floor + 4, ware.level - 4);
        const double size = random.between(0.2, 0.65);
        canvas.setBrush(faded(Qt::white, random.between(0.25, 0.75)));
        // The offset is a share of the radius at the bubble's own height, so the bubbles follow
        // the glass's outline.
        canvas.drawEllipse(QPointF(random.spread(0.92) * hollow.radius(height), -height), size, size);
    }
}

void paintDrink(Canvas& canvas, const Glass& glass, const Glassware& ware)
{
    using enum Glass::Texture;
    // The drink fills the body less 1.3 of wall, so a rim of glass stays visible around it.
    const Vessel hollow = ware.body.grown(-1.3);
    const QPainterPath drink = hollow.solid(ware.floor, ware.level);
    const QRectF surface = hollow.ring(ware.level);
    hollow.shade(canvas, drink, Material::liquid(glass.drink));
    const double depth = ware.level - ware.floor;
    const double glowHeight = ware.floor + depth * 0.42;
    canvas.glow({hollow.radius(glowHeight) * 0.15, -glowHeight}, hollow.radius(glowHeight) * 0.75, depth * 0.4,
                faded(glowOf(glass.drink), 0.65));
    canvas.setBrush(linearGradient(
        surface.topLeft(), surface.topRight(),
        {{0, mix(glass.drink, Qt::white, 0.22)}, {0.55, glass.drink.darker(125)}, {1, glass.drink.lighter(115)}}));
    canvas.drawEllipse(surface);
    canvas.strokePath(hollow.frontArc(ware.level), QPen(faded(mix(glass.drink, Qt::white, 0.55), 0.8), 0.5));

    // Seeded with the colour, so the same drink gets the same bubbles and ice whenever it is
    // painted.
    Random random(glass.drink.rgba());
    if (glass.texture == Sparkling || glass.texture == IcedSparkling)
        paintBubbles(canvas, hollow, ware, random);
    if (glass.texture == Iced || glass.texture == IcedSparkling)
        paintIce(canvas, hollow, ware, random);
    // A transparent head means none. It is painted last because it hides the surface and any ice
    // within its depth, then gets a surface of its own at the same level.
    if (glass.head.alpha() > 0) {
        hollow.shade(canvas, hollow.wall(ware.level - ware.headHeight, ware.level),
                     {Material::Finish::Opaque, glass.head, mix(glass.head, glass.drink, 0.35).darker(125)});
        canvas.strokePath(hollow.grown(-0.5).frontArc(ware.level - ware.headHeight),
                          QPen(faded(mix(glass.head, glass.drink, 0.5), 0.8), 1.4, Qt::SolidLine, Qt::FlatCap));
        canvas.setBrush(glass.head.lighter(104));
        canvas.drawEllipse(surface);
    }
}

void paintCrystal(Canvas& canvas, const Glass& glass, const Glassware& ware)
{
    const Vessel& body = ware.body;
    const QColor edge(132, 136, 142, 165);
    const QPen glint(
        linearGradient(
            {-body.widest(), 0}, {body.widest(), 0},
            {{0, edge}, {0.25, faded(Qt::white, 0.9)}, {0.6, edge}, {0.85, faded(Qt::white, 0.6)}, {1, edge}}),
        0.65, Qt::SolidLine, Qt::FlatCap);

    // At height 12 a stem is about 4 in radius, while the straight glasses measure 27 or more.
    const bool hasStem = body.radius(12) < 10;
    // With a stem, shading starts above the foot, which is drawn separately as a flat ellipse.
    const double from = hasStem ? 7 : 0;
    if (hasStem) {
        canvas.setPen(QPen(edge, 0.45));
        canvas.setBrush(QColor(170, 174, 180, 45));
        canvas.drawEllipse(body.ring(1.4));
        // The stem flares into the foot without an edge of its own.
        canvas.fillSoft(body.wall(3, 8), faded(edge, 0.55), 0.7);
        canvas.fillPath(pointedLeaf({-3, -6}, {-0.7 * body.radius(0), -0.5}, 1.6), faded(Qt::white, 0.55));
    }
    // The solid glass below the drink takes a little of its colour.
    body.shade(canvas, body.wall(from, ware.floor),
               {Material::Finish::Clear, mix(faded(glass.drink, 0.25), QColor(225, 228, 232, 70), 0.6), edge, 0.5});
    const QPainterPath whole = body.solid(from, body.top());
    body.shade(canvas, whole, Material::crystal());
    canvas.strokePath(whole, QPen(faded(edge, 0.6), 0.35));
    canvas.strokePath(body.frontArc(0), QPen(glint.brush(), 1.1, Qt::SolidLine, Qt::FlatCap));
    canvas.setPen(glint);
    // Without this the rim's ellipse would be filled and cover the view into the glass.
    canvas.setBrush(Qt::NoBrush);
    canvas.drawEllipse(body.ring(body.top()));
    canvas.setPen(Qt::NoPen);
}

} // namespace

const Vessel& glassBody(Glass::Shape shape)
{
    return glasswareOf(shape).body;
}

void paintGlass(Canvas& canvas, const Glass& glass, QPointF foot, double scale)
{
    const Glassware& ware = glasswareOf(glass.shape);
    canvas.save();
    canvas.setPen(Qt::NoPen);
    canvas.translate(foot);
    canvas.scale(scale, scale);

    paintFootShadow(canvas, ware.body.radius(0) * 0.9, 0.2);
    paintDrink(canvas, glass, ware);
    paintCrystal(canvas, glass, ware);
    // The rim's right end and the surface, both negated to point upwards: for the martini glass
    // (58, -162) and -151.
    paintGarnish(canvas, glass.garnish, {ware.body.radius(ware.body.top()), -ware.body.top()}, -ware.level);
    canvas.restore();
}

} // namespace tarvex::paint::drinks
