#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <span>

namespace tarvex::paint {

/// A new picture in the format that the functions below work on.
QImage blankImage(QSize size, const QColor& fill = Qt::transparent);

/// A painter with smooth edges, smooth scaling and no pen.
class Canvas : public QPainter {
public:
    explicit Canvas(QImage& image);

    /// Fills `shape` with an edge that fades over about `softness` to either side: a shadow, a sheen, a stain.
    void fillSoft(const QPainterPath& shape, const QBrush& brush, double softness);

    /// Draws whatever `draw` paints within `bounds`, out of focus by `softness`.
    void drawBlurred(const QRectF& bounds, double softness, const std::function<void(Canvas&)>& draw);

    /// An oval of light or shade that is strongest in its middle and fades to nothing at its rim.
    void glow(QPointF centre, double radiusX, double radiusY, const QColor& colour);
};

/// Close to a Gaussian blur whose standard deviation is `radius` pixels; its cost does not depend on the radius.
void blur(QImage& image, double radius);
/// The same for one number a pixel, row by row.
void blur(std::span<float> values, QSize size, double radius);

/// Darkens towards the corners, which get `strength` (0 to 1) of `colour`.
void addVignette(QImage& image, double strength, const QColor& colour = Qt::black);

} // namespace tarvex::paint
