/*
 * Paints a cup on its saucer from back to front: saucer, beans, handle, china body, mouth and last
 * the drink. paintCup moves the origin to the foot and scales to millimetres, so whatever rises
 * above the foot has a negative y. For the drink it changes units once more, which lets
 * paintCupTop work in a circle of radius 1 without knowing the cup's size.
 */
#include "painter/drinks/Cup.h"

#include "painter/Colour.h"
#include "painter/Figures.h"
#include "painter/drinks/Garnish.h"
#include "painter/drinks/Vessel.h"

namespace tarvex::paint::drinks {

namespace {

// Height over width of a level circle as it appears. Saucer, body and drink share it, so they are
// seen from one angle; a saucer radius of 70 becomes 29.4 vertically.
constexpr double cupTilt = 0.42;

QColor chinaShade(const QColor& china)
{
    return mix(china, QColor(0x2E241E), 0.5);
}

void paintSaucer(Canvas& canvas, const QColor& china)
{
    const auto disc = [&](double y, double radius, const QBrush& brush) {
        canvas.setBrush(brush);
        canvas.drawEllipse(QPointF(0, y), radius, radius * cupTilt);
    };
    const QColor shade = chinaShade(china);
    canvas.glow({1, 3}, 80, 36, faded(Qt::black, 0.9));
    // This darker disc sits lower than the next and shows below it as the saucer's thickness. The
    // third disc's gradient runs against the rim's, which makes it look hollow.
    disc(-1.5, 69.5, shade);
    disc(-4, 70, linearGradient({-70, -20}, {70, 20}, {{0, china}, {1, mix(china, shade, 0.4)}}));
    disc(-3.5, 65, linearGradient({-65, -20}, {65, 20}, {{0, mix(china, shade, 0.35)}, {0.6, china}}));
    canvas.glow({9, 0}, 52, 21, faded(QColor(0x24160C), 0.6));
}

/// What floats on the drink, seen from straight above in a circle of radius 1.
void paintCupTop(Canvas& canvas, const Cup& cup)
{
    const QColor milk(0xFBF1DF);
    const bool clear = cup.top == Cup::Top::Clear;
    // lighter(100) leaves a colour as it is, so a clear drink gets no paler middle.
    canvas.setBrush(radialGradient(
        {0.05, 0.05}, 1, {{0, cup.drink.lighter(clear ? 100 : 122)}, {0.72, cup.drink}, {1, cup.drink.darker(185)}}));
    canvas.drawEllipse(QPointF(), 1, 1);
    switch (cup.top) {
    case Cup::Top::Crema:
        for (int swirl = 0; swirl < 7; ++swirl)
            canvas.glow(QLineF::fromPolar(0.08 * swirl, swirl * 115).p2(), 0.36, 0.2,
                        faded(swirl % 2 ? cup.drink.darker(170) : milk, 0.3));
        break;
    case Cup::Top::MilkSpot:
        // Solid out to 0.7 of 0.55, about 0.39, then fading to nothing exactly at the ellipse's
        // edge, so that no outline shows.
        canvas.setBrush(radialGradient({}, 0.55, {{0.7, milk}, {1, faded(milk, 0)}}));
        canvas.drawEllipse(QPointF(), 0.55, 0.55);
        break;
    case Cup::Top::Heart: {
        QPainterPath heart({0, 0.68});
        heart.cubicTo(-1.05, -0.1, -0.45, -0.95, 0, -0.35);
        heart.cubicTo(0.45, -0.95, 1.05, -0.1, 0, 0.68);
        canvas.strokePath(heart, QPen(faded(milk, 0.35), 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        canvas.fillPath(heart, milk);
        break;
    }
    case Cup::Top::Fern:
        for (int pair = 0; pair < 5; ++pair) {
            // From the first pair to the fifth, the stalk climbs from y 0.66 to -0.42 and the
            // leaves' reach shrinks from 0.72 to 0.24.
            const QPointF stalk(0, 0.66 - 0.27 * pair);
            for (const double side : {-1.0, 1.0})
                canvas.fillPath(pointedLeaf(stalk, stalk + QPointF(side * (0.72 - 0.12 * pair), -0.34), 0.19), milk);
        }
        canvas.fillPath(pointedLeaf({0, 0.8}, {0, -0.85}, 0.04), milk);
        break;
    case Cup::Top::Clear:
        canvas.glow({-0.35, -0.3}, 0.45, 0.35, faded(Qt::white, 0.3));
        break;
    }
}

} // namespace

void paintCup(Canvas& canvas, const Cup& cup, QPointF foot, double scale)
{
    static const Vessel body({{0, 20}, {4, 22}, {14, 33}, {32, 41.5}, {56, 45}}, cupTilt);
    const QColor shade = chinaShade(cup.china);
    canvas.save();
    canvas.setPen(Qt::NoPen);
    canvas.translate(foot);
    canvas.scale(scale, scale);
    paintSaucer(canvas, cup.china);
    if (cup.top != Cup::Top::Clear) {
        paintCoffeeBean(canvas, {-44, 8}, 25);
        paintCoffeeBean(canvas, {-33, 14}, -30);
    }

    // Both ends lie inside the body, which is painted afterwards and hides them.
    QPainterPath handle({41, -44});
    handle.cubicTo(68, -54, 72, -22, 32, -15);
    canvas.strokePath(handle, QPen(mix(cup.china, shade, 0.7), 6.5));
    canvas.strokePath(handle.translated(-0.4, -1), QPen(mix(cup.china, shade, 0.12), 3.8));
    body.shade(canvas, body.solid(0, body.top()), {Material::Finish::Opaque, cup.china, shade, 0.6});

    const QRectF mouth = body.grown(-1).ring(body.top());
    canvas.setPen(QPen(QColor(0xD2B06A), 1.6));
    canvas.setBrush(linearGradient(mouth.topLeft(), mouth.topRight(), {{0, 0xB9AEA0}, {0.7, 0xFBF8F2}}));
    canvas.drawEllipse(mouth);
    canvas.setPen(Qt::NoPen);

    // Turns the unit circle into an ellipse with radii 40 and 15.96. This stays in force until
    // restore, so anything measured in millimetres has to be painted before it.
    canvas.translate(mouth.center() + QPointF(0, 1.7));
    canvas.scale(40, 38 * cupTilt);
    paintCupTop(canvas, cup);
    canvas.restore();
}

} // namespace tarvex::paint::drinks
