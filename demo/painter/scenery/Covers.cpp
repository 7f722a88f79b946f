/*
 * Composes the two cover pictures from scenes painted elsewhere. Backgrounds and still life are
 * worked on as light in a Film, measured in picture heights; develop then turns them into an
 * ordinary image. Lettering and the joining of halves come after that step, in canvas units.
 */
#include "painter/scenery/Covers.h"

#include "painter/Lettering.h"
#include "painter/food/Tables.h"
#include "painter/scenery/StillLife.h"
#include "painter/scenery/Vineyard.h"

namespace tarvex::paint::scenery {

namespace {

constexpr QColor ivory(0xFB, 0xF1, 0xDE);
constexpr QColor paleGold(0xE6, 0xC2, 0x88);

} // namespace

QImage eatOrDrink(QSize size, const QString& house, const Mood& mood)
{
    // Both halves are whole pictures of their own, so the positions below count x from the middle
    // of the right half, not of the cover.
    const QSize half(size.width() / 2, size.height());
    Film bar = distantLights(half, mood, 4);
    addStillLife(
        bar, {.tableEdge = 0.84, .bottleFoot = {0.12, 0.91}, .glassFoot = {-0.11, 0.935}, .bottleHeight = 0.72}, house);

    QImage picture = blankImage(size);
    Canvas canvas(picture);
    canvas.drawImage(0, 0, food::sharedTable(half));
    canvas.drawImage(half.width(), 0, bar.develop(1.3));
    return picture;
}

QImage sleeve(QSize size, const QString& house)
{
    // The x of the right edge in picture heights. At 1920 by 1200 it is 0.8, which puts the bottle
    // at 0.552 and the glass at 0.337; wider covers move both outwards.
    const double right = size.width() / 2.0 / size.height();
    const double bottleX = right * 0.69;
    const double glassX = bottleX - 0.215;

    // The hills are out of focus, so they need fewer pixels than what stands before them.
    Film hills = vineyardAtDusk(size * 0.75, glassX - 0.17);
    hills.defocus(0.0011);
    Film film = hills.resized(size);
    addStillLife(
        film, {.tableEdge = 0.86, .bottleFoot = {bottleX, 0.905}, .glassFoot = {glassX, 0.925}, .bottleHeight = 0.68},
        house);

    // Developed before any text is drawn, which keeps grain and dimmed corners off the lettering.
    QImage picture = film.develop(1.15, 0.55);
    Canvas canvas(picture);
    // From here on the canvas is 800 units high at any size. At 1920 by 1200 the width is 1280
    // units, so the title stands at x = 429 and may take 640.
    canvas.scale(size.height() / 800.0, size.height() / 800.0);
    const double width = right * 1600;
    drawTitle(canvas, house, {width * 0.335, 212}, width * 0.5);
    drawLine(canvas, "Touch to begin", {width * 0.335, 754}, {.size = 27, .face = Face::Italic, .tracking = 0.04},
             ivory);
    return picture;
}

void drawTitle(Canvas& canvas, const QString& house, QPointF baseline, double widest)
{
    // The parts hang from the name's baseline, so moving that point moves the whole block. The
    // `widest` limit goes to the name alone.
    drawMonogram(canvas, house, baseline - QPointF(0, 116), 27, paleGold);
    drawLine(canvas, house.toUpper(), baseline, {.size = 76, .tracking = 0.12, .widest = widest}, ivory);
    drawRule(canvas, baseline + QPointF(0, 33), 340, paleGold);
    drawLine(canvas, "CELLAR  &  KITCHEN", baseline + QPointF(0, 73), {.size = 19, .tracking = 0.36}, paleGold);
}

} // namespace tarvex::paint::scenery
