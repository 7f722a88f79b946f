#include "painter/drinks/Serving.h"

#include "painter/Colour.h"
#include "painter/Random.h"

namespace tarvex::paint::drinks {

namespace {

/// Beside a bottle the glass stands further back, which makes it a little smaller and lifts its foot.
constexpr double companionScale = 0.9;
constexpr double companionLift = 5;

/// How far to the right of the bottle its glass stands.
double companionOffset(const Bottle& bottle, const Glass& glass)
{
    return bottleBody(bottle.shape).widest() + 0.72 * companionScale * glassBody(glass.shape).widest();
}

/// What the serving covers, shadows included, in millimetres around the foot of its main piece.
QRectF boundsOf(const Serving& serving)
{
    if (serving.cup)
        return cupBounds;
    if (!serving.bottle) {
        const Vessel& body = glassBody(serving.glass->shape);
        const double reach = body.widest() + 20;
        return {QPointF(-reach, -body.top() - 28), QPointF(reach, 12)};
    }
    const Vessel& body = bottleBody(serving.bottle->shape);
    const double reach = body.widest() * 1.3;
    QRectF bounds(QPointF(-reach, -std::max(body.top() + 5, 250.0)), QPointF(reach, 13));
    if (serving.glass) {
        const double overhang = serving.glass->garnish == Garnish::None ? 4 : 16;
        bounds.setRight(companionOffset(*serving.bottle, *serving.glass)
                        + companionScale * glassBody(serving.glass->shape).widest() + overhang);
    }
    return bounds;
}

void paintPieces(Canvas& canvas, const Serving& serving, QPointF foot, double scale)
{
    if (serving.cup)
        paintCup(canvas, *serving.cup, foot, scale);
    if (serving.glass && serving.bottle) {
        const QPointF offset(companionOffset(*serving.bottle, *serving.glass), -companionLift);
        paintGlass(canvas, *serving.glass, foot + offset * scale, scale * companionScale);
    } else if (serving.glass) {
        paintGlass(canvas, *serving.glass, foot, scale);
    }
    if (serving.bottle)
        paintBottle(canvas, *serving.bottle, foot, scale);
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

void paintServing(Canvas& canvas, const Serving& serving, const QRectF& box)
{
    const QRectF bounds = boundsOf(serving);
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    paintPieces(canvas, serving,
                {box.center().x() - bounds.center().x() * scale, box.bottom() - bounds.bottom() * scale}, scale);
}

QImage paintCutOut(const Serving& serving, QSize size)
{
    QImage image = blankImage(size);
    Canvas canvas(image);
    // Something low and wide stands in the middle of a tall picture, not at its bottom.
    QRectF box({}, boundsOf(serving).size().scaled(size, Qt::KeepAspectRatio));
    box.moveCenter(QRectF(image.rect()).center());
    paintServing(canvas, serving, box);
    return image;
}

QImage paintCloseUp(const Serving& serving, int side)
{
    const QColor tint = serving.cup ? serving.cup->drink : serving.glass->drink;
    const Random random = serving.bottle ? Random(serving.bottle->label.title) : Random(tint.rgba());
    QImage image = blankImage({side, side});
    Canvas canvas(image);
    canvas.drawImage(image.rect(), paintBar(QColor(tint.rgb()), serving.cup ? 0.5 : 0.78, random));
    if (serving.bottle) {
        const double scale = side / std::max(2 * labelHeight(serving.bottle->shape), 185.0);
        paintPieces(canvas, serving, {side / 2.0 - boundsOf(serving).center().x() * scale, side * 0.95}, scale);
    } else {
        paintServing(canvas, serving, QRectF(0.07 * side, 0.05 * side, 0.86 * side, (serving.cup ? 0.8 : 0.89) * side));
    }
    return image;
}

} // namespace tarvex::paint::drinks
