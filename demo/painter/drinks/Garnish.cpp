/*
 * Paints what decorates a drink, in millimetres with the origin on the glass's axis at the foot
 * and y growing downwards. paintGarnish picks the painter and places it by the rim or by the
 * drink's surface. Some painters move, turn or mirror the canvas and leave it so, relying on the
 * save and restore around the switch; paintCoffeeBean keeps its own, since it is also called
 * directly and several times in a row.
 */
#include "painter/drinks/Garnish.h"

#include "painter/Colour.h"
#include "painter/Figures.h"

namespace tarvex::paint::drinks {

namespace {

void paintCitrusWheel(Canvas& canvas, QPointF centre, double radius, const QColor& peel, const QColor& flesh)
{
    constexpr int segments = 9;
    const QColor pith = mix(flesh, Qt::white, 0.75);
    canvas.setPen(QPen(peel, radius * 0.1));
    canvas.setBrush(pith);
    canvas.drawEllipse(centre, radius, radius);
    canvas.setPen(QPen(pith, radius * 0.05));
    canvas.setBrush(radialGradient(centre, radius, {{0, mix(flesh, Qt::white, 0.45)}, {0.7, flesh}, {1, peel}}));
    const QPointF corner(radius * 0.86, radius * 0.86);
    // drawPie counts in sixteenths of a degree, hence the 16. Nine segments take exactly 40
    // degrees each; the integer division would leave a gap with a count that doesn't divide 360,
    // as seven times 51 is only 357.
    for (int segment = 0; segment < segments; ++segment)
        canvas.drawPie(QRectF(centre - corner, centre + corner), (10 + segment * 360 / segments) * 16,
                       360 / segments * 16);
}

void paintMint(Canvas& canvas, QPointF stalk)
{
    // Ordered so that the nearly upright leaf comes last and lies on top. Leaves shorten as they
    // lean: 28.4 long at 98 degrees, 23.5 at 168.
    for (const int angle : {168, 20, 135, 55, 98}) {
        const QPointF tip = stalk + QLineF::fromPolar(29 - std::abs(angle - 90) * 0.07, angle).p2();
        canvas.fillPath(pointedLeaf(stalk, tip, 14), linearGradient(stalk, tip, {{0, 0x1F5A26}, {1, 0x74B84A}}));
        canvas.fillPath(pointedLeaf(stalk, tip, 0.6), QColor(200, 235, 160, 150));
    }
}

/// A fruit on a pick that leans on the rim.
void paintSkewered(Canvas& canvas, QPointF rim, double surfaceY, QSizeF radii, const QColor& colour)
{
    // For a rim at (58, -162) and a surface at -151, the fruit sits at (5.8, -134), and the pick
    // passes through (50, -164), just above the rim.
    const QPointF fruit(rim.x() * 0.1, surfaceY + 17);
    const QLineF pick(fruit, rim + QPointF(-8, -2));
    canvas.setPen(QPen(QColor(0xB9B4A8), 1.1, Qt::SolidLine, Qt::RoundCap));
    // Extends the pick past both points, below the fruit and above the rim. The fruit is painted
    // later and covers the middle of it.
    canvas.drawLine(pick.pointAt(-0.32), pick.pointAt(1.3));
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(QColor(0xC9A24E));
    canvas.drawEllipse(pick.pointAt(1.3), 2.2, 2.2);
    canvas.translate(fruit);
    // QLineF measures angles anticlockwise but rotate turns clockwise, hence the sign. The olive's
    // longer radius then lies along the pick.
    canvas.rotate(-pick.angle());
    canvas.setBrush(radialGradient({-1, -4}, radii.width() * 1.4,
                                   {{0, mix(colour, Qt::white, 0.55)}, {0.3, colour}, {1, colour.darker(220)}}));
    canvas.drawEllipse(QPointF(), radii.width(), radii.height());
}

void paintTwist(Canvas& canvas, QPointF rim)
{
    canvas.translate(rim + QPointF(-9, -15));
    canvas.rotate(-18);
    // The pale pass paints three pieces 12 apart. The canvas is then mirrored and raised by half
    // that, so the orange pieces slant the other way between them and the two read as one spiral.
    for (const QColor colour : {QColor(0xF6DDA0), QColor(0xEE8F1C)}) {
        for (int turn = 0; turn < 3; ++turn) {
            QPainterPath peel({-5, 0});
            peel.cubicTo(-4, 3, 4, 2, 5, 6);
            peel.lineTo(5, 11);
            peel.cubicTo(4, 7, -4, 8, -5, 5);
            canvas.fillPath(
                peel.translated(0, turn * 12),
                linearGradient({-5, 0}, {5, 0}, {{0, colour.darker(125)}, {0.5, colour}, {1, colour.darker(125)}}));
        }
        canvas.scale(-1, 1);
        canvas.translate(0, -6);
    }
}

} // namespace

void paintCoffeeBean(Canvas& canvas, QPointF centre, double degrees)
{
    canvas.save();
    canvas.translate(centre);
    // Scaling is set before turning, so the bean is turned first and flattened afterwards. It then
    // seems to lie on a level surface at whatever angle.
    canvas.scale(1, 0.7);
    canvas.rotate(degrees);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(radialGradient({-1, -2}, 7, {{0, 0x8A5634}, {1, 0x2E170B}}));
    canvas.drawEllipse(QPointF(), 5.4, 3.9);
    canvas.fillPath(pointedLeaf({-5, 0}, {5, 0}, 1), QColor(0x1C0D06));
    canvas.restore();
}

void paintGarnish(Canvas& canvas, Garnish garnish, QPointF rim, double surfaceY)
{
    const QPointF onRim = rim + QPointF(-5, -3);
    canvas.save();
    switch (garnish) {
    case Garnish::None:
        break;
    case Garnish::Lemon:
        paintCitrusWheel(canvas, onRim, 20, 0xEDC422, 0xF5E070);
        break;
    case Garnish::Lime:
        paintCitrusWheel(canvas, onRim, 18, 0x4E8F24, 0xB9D765);
        break;
    case Garnish::Orange:
        paintCitrusWheel(canvas, onRim, 23, 0xE87A14, 0xF7A632);
        break;
    case Garnish::Mint:
        // The sprig stands left of the axis with its stalk 5 below the rim, leaving the right side
        // to the lime wheel.
        paintMint(canvas, {-rim.x() * 0.3, rim.y() + 5});
        paintCitrusWheel(canvas, onRim, 17, 0x4E8F24, 0xB9D765);
        break;
    case Garnish::Olive:
        paintSkewered(canvas, rim, surfaceY, {10, 7.5}, 0x86962E);
        break;
    case Garnish::Cherry:
        paintSkewered(canvas, rim, surfaceY, {8.5, 8.5}, 0x9A1024);
        break;
    case Garnish::Twist:
        paintTwist(canvas, rim);
        break;
    case Garnish::CoffeeBeans:
        paintCoffeeBean(canvas, {-7, surfaceY}, 20);
        paintCoffeeBean(canvas, {6, surfaceY + 0.5}, -25);
        paintCoffeeBean(canvas, {0, surfaceY - 3}, 80);
        break;
    }
    canvas.restore();
}

} // namespace tarvex::paint::drinks
