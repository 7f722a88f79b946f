/*
 * Draws the printed artwork of a label in its three inks: a house's mark or a landscape.
 * paintEmblem fits a common coordinate system into the box, turns the pen off and hands over to
 * one painter per mark; these may leave pen, brush and transform changed, because it restores the
 * canvas afterwards. paintLandscape works directly in the box's coordinates and takes its variety
 * from the caller's Random.
 */
#include "painter/drinks/Emblem.h"

#include "painter/Colour.h"
#include "painter/Figures.h"
#include "painter/Lettering.h"

namespace tarvex::paint::drinks {

// The marks are drawn 30 high around the origin.
namespace {

void paintEstate(Canvas& canvas, const Inks& inks)
{
    // Draws a wall, a roof that overhangs it by 0.7 on both sides, and as many rows of windows as
    // fit. A wall from -2.5 to 7 gets rows at -0.9 and 3.3; the next, at 7.5, would pass the
    // bottom.
    const auto wing = [&](const QRectF& wall, double roofHeight, double ridgeInset, int windows) {
        canvas.setPen(QPen(inks.text, 0.35));
        canvas.setBrush(inks.paper);
        canvas.drawRect(wall);
        canvas.setBrush(mix(inks.paper, inks.text, 0.7));
        canvas.drawPolygon(
            QPolygonF({wall.topLeft() - QPointF(0.7, 0), wall.topLeft() + QPointF(ridgeInset, -roofHeight),
                       wall.topRight() + QPointF(-ridgeInset, -roofHeight), wall.topRight() + QPointF(0.7, 0)}));
        for (double y = wall.top() + 1.6; y + 3 < wall.bottom(); y += 4.2) {
            for (int window = 0; window < windows; ++window) {
                const double x = wall.left() + wall.width() * (window + 0.5) / windows;
                canvas.fillRect(QRectF(x - 0.6, y, 1.2, 2.4), inks.text);
            }
        }
    };
    // The trees come first, while the pen is still off; wing sets one.
    canvas.setBrush(mix(inks.paper, inks.accent, 0.55));
    for (const double side : {-1.0, 1.0}) {
        canvas.drawEllipse(QPointF(side * 23, 2), 4, 5);
        canvas.drawEllipse(QPointF(side * 28, 4), 3, 3);
    }
    // Top and height add up to 7 in every wing, the y of the ground line. The long wing goes first
    // so that the middle block covers its centre. On the towers the inset is half the width, so
    // the roof closes to a point.
    wing({-14, -2.5, 28, 9.5}, 4, 2, 9);
    wing({-4, -6.5, 8, 13.5}, 5, 2.5, 3);
    wing({-19, -6.5, 5, 13.5}, 8, 2.5, 1);
    wing({14, -6.5, 5, 13.5}, 8, 2.5, 1);
    canvas.drawLine(QPointF(-32, 7), QPointF(32, 7));
    canvas.setPen(QPen(inks.accent, 0.6, Qt::DotLine, Qt::RoundCap));
    // The rows are 2.8 apart at the far end and 4.2 at the near end, so they fan out as in
    // perspective. The outer ones end sooner, at 11.85 instead of 15.
    for (int row = -7; row <= 7; ++row)
        canvas.drawLine(QPointF(row * 2.8, 8.5), QPointF(row * 4.2, 15 - std::abs(row) * 0.45));
}

// Each stalk bears two leaves. A reach of 10 gives six stalks a side, from -82 to 3 degrees, and a
// reach of 60 gives nine.
void paintLaurels(Canvas& canvas, const Inks& inks, double radius, int reachDegrees)
{
    for (int side = 0; side < 2; ++side) {
        for (int angle = -82; angle < reachDegrees; angle += 17) {
            const QPointF stalk = polar(radius, -angle);
            canvas.fillPath(pointedLeaf(stalk, stalk + polar(5, -angle - 62), 1.7), inks.accent);
            canvas.fillPath(pointedLeaf(stalk, stalk + polar(4.4, -angle - 128), 1.5), inks.accent);
        }
        // Mirrors the canvas for the other side. The second flip cancels the first, so a caller
        // can go on to draw an initial that isn't reversed.
        canvas.scale(-1, 1);
    }
}

void paintShield(Canvas& canvas, const Inks& inks, const QString& name)
{
    QPainterPath shield({-8.5, -8});
    shield.lineTo(8.5, -8);
    shield.cubicTo(9, 4, 7, 9, 0, 13);
    shield.cubicTo(-7, 9, -9, 4, -8.5, -8);
    canvas.fillPath(shield, inks.accent);
    canvas.setBrush(inks.accent);
    canvas.drawPolygon(
        QPolygonF({{-5, -9.2}, {-6.5, -14}, {-2.7, -11.6}, {0, -15.5}, {2.7, -11.6}, {6.5, -14}, {5, -9.2}}));
    drawInitial(canvas, name, {0, 0.6}, 16, inks.paper);
    paintLaurels(canvas, inks, 15, 10);
}

void paintGrapes(Canvas& canvas, const Inks& inks)
{
    canvas.fillPath(pointedLeaf({0, -9}, {15, -13}, 7), mix(inks.paper, inks.text, 0.7));
    canvas.fillPath(pointedLeaf({0, -9}, {-12, -12}, 5), mix(inks.paper, inks.text, 0.45));
    canvas.setPen(QPen(inks.text, 0.7, Qt::SolidLine, Qt::RoundCap));
    canvas.drawLine(QPointF(0, -7), QPointF(1, -14.5));
    canvas.setPen(QPen(inks.paper, 0.5));
    canvas.setBrush(inks.accent);
    // Rows are laid from the lowest berry upwards, each centred on x = 0: four berries stand at
    // -7.5, -2.5, 2.5 and 7.5. They overlap slightly, being 5.6 wide, and the paper-coloured pen
    // keeps them apart.
    double y = 12;
    for (const int berries : {1, 2, 3, 4, 3}) {
        for (int berry = 0; berry < berries; ++berry)
            canvas.drawEllipse(QPointF((berry - (berries - 1) / 2.0) * 5, y), 2.8, 2.8);
        y -= 4.2;
    }
}

void paintSun(Canvas& canvas, const Inks& inks)
{
    // Rays stand 15 degrees apart, long and short in turn, and start at 7, which leaves a gap
    // around the disc of 5.6.
    for (int ray = 0; ray < 24; ++ray)
        canvas.fillPath(pointedLeaf(polar(7, -ray * 15), polar(ray % 2 ? 11.5 : 15, -ray * 15), 1.1), inks.accent);
    canvas.setBrush(inks.accent);
    canvas.drawEllipse(QPointF(), 5.6, 5.6);
}

void paintCompass(Canvas& canvas, const Inks& inks)
{
    canvas.setPen(QPen(inks.accent, 0.4));
    canvas.drawEllipse(QPointF(), 10.5, 10.5);
    canvas.drawEllipse(QPointF(), 11.6, 11.6);
    canvas.setPen(Qt::NoPen);
    // The short diagonal points are listed first so that the long ones cover their bases. Each
    // point is two triangles sharing the line to the tip, one in each ink, which makes it look
    // folded.
    for (const int angle : {45, 135, 225, 315, 0, 90, 180, 270}) {
        const QPointF tip = polar(angle % 90 ? 9 : 15, -angle);
        canvas.setBrush(inks.text);
        canvas.drawPolygon(QPolygonF({{}, tip, polar(3, -angle - 45)}));
        canvas.setBrush(inks.accent);
        canvas.drawPolygon(QPolygonF({{}, tip, polar(3, -angle + 45)}));
    }
}

void paintSprig(Canvas& canvas, const Inks& inks)
{
    QPainterPath twig({-22, 9});
    twig.quadTo(-2, 7, 16, -6);
    canvas.strokePath(twig, QPen(inks.text, 0.5));
    for (int leaf = 1; leaf <= 10; ++leaf) {
        const QPointF stalk = twig.pointAtPercent(leaf / 10.0);
        // Leaves turn 42 degrees off the twig to alternate sides; the tenth continues it straight
        // at the tip.
        const double angle = twig.angleAtPercent(leaf / 10.0) + (leaf == 10 ? 0 : leaf % 2 ? 42 : -42);
        canvas.fillPath(pointedLeaf(stalk, stalk + polar(12 - leaf * 0.3, -angle), 3.6),
                        mix(inks.accent, inks.text, leaf % 3 * 0.25));
    }
}

} // namespace

void paintEmblem(Canvas& canvas, Emblem emblem, const QRectF& box, const Inks& inks, const QString& name)
{
    // The estate's ground line is 64 wide, hence the second limit. A box of 60 by 60 is bounded by
    // its width: 0.94 rather than 2.
    const double scale = std::min(box.height() / 30, box.width() / 64);
    canvas.save();
    canvas.setPen(Qt::NoPen);
    canvas.translate(box.center());
    canvas.scale(scale, scale);
    switch (emblem) {
    case Emblem::Estate:
        paintEstate(canvas, inks);
        break;
    case Emblem::Shield:
        paintShield(canvas, inks, name);
        break;
    case Emblem::Wreath:
        paintLaurels(canvas, inks, 12.5, 60);
        drawInitial(canvas, name, {}, 16, inks.text);
        break;
    case Emblem::Grapes:
        paintGrapes(canvas, inks);
        break;
    case Emblem::Sun:
        paintSun(canvas, inks);
        break;
    case Emblem::Compass:
        paintCompass(canvas, inks);
        break;
    case Emblem::Sprig:
        paintSprig(canvas, inks);
        break;
    }
    canvas.restore();
}

// Paints from back to front. The canvas isn't saved and no pen is set, so the sun is drawn with
// the caller's pen and the brush stays changed.
void paintLandscape(Canvas& canvas, const QRectF& box, const Inks& inks, Random& random)
{
    constexpr int ridges = 4;
    canvas.fillRect(box, mix(inks.paper, inks.accent, 0.12));
    canvas.setBrush(mix(inks.accent, QColor(0xE0A040), 0.6));
    // The x is measured from the origin, not from the box, so the sun lies near the middle only if
    // the box is centred on x = 0.
    canvas.drawEllipse(QPointF(random.between(-18, 18), box.top() + box.height() * 0.33), 7.5, 7.5);

    const int seed = random.below(1000);
    const int roughness = 1 + random.below(3);
    for (int ridge = 0; ridge < ridges; ++ridge) {
        QPainterPath hill(box.bottomLeft());
        for (int step = 0; step <= 100; ++step) {
            // Ridges share a seed but read the noise 3.3 apart, so their outlines differ.
            const double rise = 0.2 * fractalNoise(step / 30.0, ridge * 3.3, roughness, seed);
            // A share of the box's height counted from the top, capped so that no outline drops
            // below the box.
            const double depth = std::min(0.45 + 0.14 * ridge + rise, 1.0);
            hill.lineTo(box.left() + box.width() * step / 100, box.top() + box.height() * depth);
        }
        hill.lineTo(box.bottomRight());
        // Ridges darken towards the front: 0.4, 0.7, 1, and 1 again through the cap. Mixing text
        // ink into the nearest sets it off from the one behind.
        const QColor tone = mix(inks.paper, inks.accent, std::min(0.4 + 0.3 * ridge, 1.0));
        canvas.fillPath(hill, ridge == ridges - 1 ? mix(tone, inks.text, 0.6) : tone);
    }
}

} // namespace tarvex::paint::drinks
