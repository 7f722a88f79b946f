#include "painter/drinks/StillLife.h"

#include "painter/Colour.h"
#include "painter/Random.h"

namespace tarvex::paint {

namespace {

/// Beside a bottle the glass stands further back, which makes it a little smaller and lifts its foot.
constexpr double companionScale = 0.9;
constexpr double companionLift = 5;

/// How far to the right of the bottle its glass stands.
double companionOffset(const Bottle& bottle, const Glass& glass)
{
    return bottleBody(bottle.shape).widest() + 0.72 * companionScale * glassBody(glass.shape).widest();
}

/// What the still life covers, shadows included, in millimetres around the foot of its main piece.
QRectF boundsOf(const StillLife& still)
{
    if (still.cup)
        return cupBounds;
    if (!still.bottle) {
        const Lathe& body = glassBody(still.glass->shape);
        const double reach = body.widest() + 20;
        return {QPointF(-reach, -body.top() - 28), QPointF(reach, 12)};
    }
    const Lathe& body = bottleBody(still.bottle->shape);
    const double reach = body.widest() * 1.3;
    QRectF bounds(QPointF(-reach, -std::max(body.top() + 5, 250.0)), QPointF(reach, 13));
    if (still.glass) {
        const double overhang = still.glass->garnish == Garnish::None ? 4 : 16;
        bounds.setRight(companionOffset(*still.bottle, *still.glass)
                        + companionScale * glassBody(still.glass->shape).widest() + overhang);
    }
    return bounds;
}

void paintPieces(Canvas& canvas, const StillLife& still, QPointF foot, double scale)
{
    if (still.cup)
        paintCup(canvas, *still.cup, foot, scale);
    if (still.glass && still.bottle) {
        const QPointF offset(companionOffset(*still.bottle, *still.glass), -companionLift);
        paintGlass(canvas, *still.glass, foot + offset * scale, scale * companionScale);
    } else if (still.glass) {
        paintGlass(canvas, *still.glass, foot, scale);
    }
    if (still.bottle)
        paintBottle(canvas, *still.bottle, foot, scale);
}

/// Lamps far out of focus above a dark table whose far edge lies at `horizon` of the height.
QImage paintBar(const QColor& tint, double horizon, Random random)
{
    // Nothing here is sharp, so it is painted small and enlarged.
    constexpr int side = 200;
    QImage image = blankImage({side, side}, QColor(0x17100D));
    {
        Canvas canvas(image);
        canvas.scale(side, side);
        canvas.glow({0.55, 0.45}, 0.85, 0.7, faded(mix(QColor(0x8A5426), tint, 0.3), 0.7));
        canvas.setCompositionMode(QPainter::CompositionMode_Plus);
        for (int lamp = 0; lamp < 26; ++lamp) {
            const double radius = random.between(0.025, 0.07);
            canvas.setBrush(faded(mix(QColor(0xFFB45A), tint, random.between(0, 0.5)), random.between(0.04, 0.24)));
            canvas.drawEllipse(random.inRect({0, 0, 1, horizon - 0.15}), radius, radius);
        }
        canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
        canvas.fillRect(QRectF(0, horizon, 1, 1), linearGradient({0, horizon}, {0, 1}, {{0, 0x3C2416}, {1, 0x1C100A}}));
        canvas.glow({0.5, (horizon + 1) / 2}, 0.6, (1 - horizon) * 0.6, QColor(200, 135, 75, 110));
    }
    blur(image, 1.3);
    addVignette(image, 0.6);
    return image;
}

} // namespace

void paintStillLife(Canvas& canvas, const StillLife& still, const QRectF& box)
{
    const QRectF bounds = boundsOf(still);
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    paintPieces(canvas, still, {box.center().x() - bounds.center().x() * scale, box.bottom() - bounds.bottom() * scale},
                scale);
}

QImage paintCutOut(const StillLife& still, QSize size)
{
    QImage image = blankImage(size);
    Canvas canvas(image);
    // Something low and wide stands in the middle of a tall picture, not at its bottom.
    QRectF box({}, boundsOf(still).size().scaled(size, Qt::KeepAspectRatio));
    box.moveCenter(QRectF(image.rect()).center());
    paintStillLife(canvas, still, box);
    return image;
}

QImage paintCloseUp(const StillLife& still, int side)
{
    const QColor tint = still.cup ? still.cup->drink : still.glass->drink;
    const Random random = still.bottle ? Random(still.bottle->label.title) : Random(tint.rgba());
    QImage image = blankImage({side, side});
    Canvas canvas(image);
    canvas.drawImage(image.rect(), paintBar(QColor(tint.rgb()), still.cup ? 0.5 : 0.78, random));
    if (still.bottle) {
        const double scale = side / std::max(2 * labelHeight(still.bottle->shape), 185.0);
        paintPieces(canvas, still, {side / 2.0 - boundsOf(still).center().x() * scale, side * 0.95}, scale);
    } else {
        paintStillLife(canvas, still, QRectF(0.07 * side, 0.05 * side, 0.86 * side, (still.cup ? 0.8 : 0.89) * side));
    }
    return image;
}

} // namespace tarvex::paint
