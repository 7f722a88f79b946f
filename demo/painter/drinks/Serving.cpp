#include "painter/drinks/Serving.h"

#include "painter/Colour.h"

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
        const double reach = body.widest() + 24;
        return {QPointF(-reach, -body.top() - 31), QPointF(reach, 12)};
    }
    const Vessel& body = bottleBody(serving.bottle->shape);
    const double reach = body.widest() * 1.3;
    QRectF bounds(QPointF(-reach, -std::max(body.top() + 5, 250.0)), QPointF(reach, 13));
    if (serving.glass) {
        const double overhang = serving.glass->garnish == Garnish::None ? 4 : 19;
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
    // Bottles all stand on one line. A glass or a cup may be low and wide, and keeps to the middle.
    QRectF box({}, boundsOf(serving).size().scaled(size, Qt::KeepAspectRatio));
    box.moveCenter(QRectF(image.rect()).center());
    paintServing(canvas, serving, serving.bottle ? QRectF(image.rect()) : box);
    return image;
}

QImage paintCloseUp(const Serving& serving, QSize size)
{
    if (!serving.bottle)
        return paintCutOut(serving, size);

    QImage image = blankImage(size);
    Canvas canvas(image);
    const QRectF bounds = boundsOf(serving);
    const double shownHeight = labelTop(serving.bottle->shape) + 42;
    const double scale = std::min(size.width() / bounds.width(), size.height() / shownHeight);
    paintPieces(canvas, serving,
                {size.width() / 2.0 - bounds.center().x() * scale, size.height() - bounds.bottom() * scale}, scale);
    // What rises out of the picture fades rather than being cut.
    const QRectF top(0, 0, size.width(), 0.12 * size.height());
    canvas.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    canvas.fillRect(top, linearGradient(top.topLeft(), top.bottomLeft(), {{0, Qt::transparent}, {1, Qt::black}}));
    return image;
}

} // namespace tarvex::paint::drinks
