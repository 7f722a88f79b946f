/*
 * Turns text into outlines and fills them as lines, initials and monograms, and draws ornamental
 * rules. Text goes through outlineOf, whose path is centred on x = 0 with its baseline on y = 0;
 * the drawing functions then move that path into place. drawMonogram strokes its rings and leaves
 * the letter to drawInitial.
 */
#include "painter/Lettering.h"

#include "painter/Colour.h"

namespace tarvex::paint {

QPainterPath outlineOf(const QString& text, const Type& type)
{
    // The letters are taken at a large size, where no hinting shifts them.
    constexpr int masterSize = 200;
    QFont font("EB Garamond");
    font.setStyleName(type.face == Face::Italic ? "12 Italic" : "12 Regular");
    font.setPixelSize(masterSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, type.tracking * masterSize);
    QPainterPath letters;
    letters.setFillRule(Qt::WindingFill);
    letters.addText(0, 0, font, text);

    const QRectF bounds = letters.boundingRect();
    // The smaller scale wins: size 40 alone gives 0.2, but letters 1000 wide at the master size
    // with `widest` 100 get 0.1.
    const double scale = std::min(type.size / masterSize, type.widest / bounds.width());
    // The shift acts before the scaling, so it is in master units.
    return QTransform::fromScale(scale, scale).translate(-bounds.center().x(), 0).map(letters);
}

void drawLine(Canvas& canvas, const QString& text, QPointF baseline, const Type& type, const QColor& colour)
{
    canvas.fillPath(outlineOf(text, type).translated(baseline), colour);
}

void drawRule(Canvas& canvas, QPointF centre, double width, const QColor& colour)
{
    constexpr double lozenge = 4;
    for (const double side : {-1, 1}) {
        const QPointF from = centre + QPointF(side * 3 * lozenge, -0.5);
        const QPointF to = centre + QPointF(side * width / 2, 0.5);
        // On the left side `to` lies left of `from`, so the rectangle needs normalizing, while the
        // gradient still runs outwards.
        canvas.fillRect(QRectF(from, to).normalized(), linearGradient(from, to, {{0, colour}, {1, faded(colour, 0)}}));
    }
    QPainterPath shape;
    shape.addPolygon(QPolygonF({{-lozenge, 0}, {0, -lozenge}, {lozenge, 0}, {0, lozenge}}));
    canvas.fillPath(shape.translated(centre), colour);
}

void drawInitial(Canvas& canvas, const QString& name, QPointF centre, double size, const QColor& colour)
{
    // Of equally long words the first counts.
    const QString word = std::ranges::max(name.split(' '), {}, &QString::size);
    const QPainterPath initial = outlineOf(word.left(1).toUpper(), {.size = size});
    canvas.fillPath(initial.translated(centre - initial.boundingRect().center()), colour);
}

void drawMonogram(Canvas& canvas, const QString& name, QPointF centre, double radius, const QColor& colour)
{
    QPainterPath rings;
    rings.addEllipse(centre, radius, radius);
    rings.addEllipse(centre, radius * 0.9, radius * 0.9);
    canvas.strokePath(rings, QPen(colour, radius / 40));
    drawInitial(canvas, name, centre, radius * 1.3, colour);
}

} // namespace tarvex::paint
