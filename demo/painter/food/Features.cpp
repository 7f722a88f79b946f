/*
 * Builds one job for each filter icon, which paints a white symbol on a coloured badge. A table
 * pairs the end of a file name with a badge, made of a colour and a drawing function, and nothing
 * is drawn until a job runs. The functions draw around the origin and partly rely on the pen and
 * brush that the canvas arrives with.
 */
#include "painter/food/Features.h"

#include "painter/Badge.h"
#include "painter/food/Shapes.h"

namespace tarvex::paint::food {

namespace {

void drawSeedling(Canvas& canvas)
{
    canvas.fillPath(pointedLeaf({0, 1}, {16, -15}, 14), Qt::white);
    canvas.fillPath(pointedLeaf({-1, 5}, {-17, -8}, 12), Qt::white);
    streak(canvas, curve({{4, -3}, {0, 5}, {0, 16}}), 2.6, 0xffffff);
    streak(canvas, curve({{-8, 16}, {8, 16}}), 2.6, 0xffffff);
}

void drawBarredWheat(Canvas& canvas)
{
    // Turns the bar as well, which is why that can be written as a level line.
    canvas.rotate(35);
    streak(canvas, curve({{0, -8}, {0, 20}}), 2, 0xffffff);
    canvas.fillPath(pointedLeaf({0, -10}, {0, -22}, 6.5), Qt::white);
    for (const double y : {-4.0, 4.0, 12.0}) {
        for (const double x : {-9.5, 9.5})
            canvas.fillPath(pointedLeaf({0, y}, {x, y - 9}, 6.5), Qt::white);
    }
    const QPainterPath bar = curve({{-19, 0}, {19, 0}});
    // A wider stroke in the pen's colour goes first and leaves a gap of about 1.5 on either side
    // of the white bar.
    streak(canvas, bar, 5.5, canvas.pen().color().rgb());
    streak(canvas, bar, 2.6, 0xffffff);
}

void drawChilli(Canvas& canvas)
{
    canvas.fillPath(taper(curve({{8, -9}, {4, 7}, {-17, 15}}), {10, 13, 12, 9, 5.5, 1}), Qt::white);
    streak(canvas, curve({{8, -10}, {8, -15}, {12, -19}}), 2.6, 0xffffff);
    canvas.strokePath(curve({{0, -7}, {7, -4.5}, {16, -6}}), canvas.pen());
}

void drawToque(Canvas& canvas)
{
    for (const QPointF puff : {QPointF(-10, -5), QPointF(0, -9), QPointF(10, -5)})
        canvas.fillPath(disc(8.5).translated(puff), Qt::white);
    canvas.fillPath(box(22, 21, 2).translated(0, 5.5), Qt::white);
    canvas.drawLine(QPointF(-12, 10), QPointF(12, 10));
    for (const double x : {-4.0, 4.0})
        canvas.drawLine(QPointF(x, 1), QPointF(x, 10));
}

void drawStar(Canvas& canvas)
{
    canvas.drawPolygon(starPolygon({0, 0.5}, 5, 20, 8.6));
}

void drawCloche(Canvas& canvas)
{
    canvas.drawEllipse(QPointF(0, -12), 3.8, 3.8);
    // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse, from y
    // = -10 down to 7.
    canvas.drawChord(QRectF(-17, -10, 34, 34), 0, 180 * 16);
    streak(canvas, curve({{-18, 10}, {18, 10}}), 2.6, 0xffffff);
}

} // namespace

Jobs featureIconJobs()
{
    // As wide as a filter button.
    constexpr int side = 72;
    const std::pair<QString, Badge> icons[]{
        {"01", {0x4E8F3A, drawLeafSymbol}},  {"02", {0x22866A, drawSeedling}}, {"03", {0xB0702A, drawBarredWheat}},
        {"04", {0xC63626, drawChilli}},      {"05", {0x84406C, drawToque}},    {"hl", {0xC09626, drawStar}},
        {"generic", {0x5E6872, drawCloche}},
    };
    Jobs jobs;
    for (const auto& icon : icons) {
        // The badge is copied into the job, because the table is gone once this function returns.
        jobs.emplace_back("central/common/tq_img_icon_menu_feature_" + icon.first + ".png",
                          [badge = icon.second] { return paintBadge(badge, side); });
    }
    return jobs;
}

} // namespace tarvex::paint::food
