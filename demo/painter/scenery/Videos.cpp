/*
 * Builds two clips, each from one still picture and a function that paints the frame for a given
 * progress. The still, and for the intro the title too, is made before the function and captured
 * by copy, so that it does not have to be made again for each frame and outlives the call. Each
 * frame starts as an enlarged view of the still, and light, text or specks are painted over it.
 */
#include "painter/scenery/Videos.h"

#include "painter/Colour.h"
#include "painter/Random.h"
#include "painter/scenery/Covers.h"
#include "painter/scenery/Vineyard.h"

#include <QtMath>

namespace tarvex::paint::scenery {

namespace {

/// A frame that shows `still` enlarged by `zoom` about its centre.
QImage zoomedFrame(const QImage& still, QSize size, double zoom)
{
    QImage frame(size, QImage::Format_RGB32);
    Canvas canvas(frame);
    // At a zoom of 1.25 a still 1000 wide shows 800 of its pixels, starting at 100. A zoom below 1
    // would reach past its edges.
    const QSizeF seen = still.size().toSizeF() / zoom;
    canvas.drawImage(frame.rect(), still,
                     QRectF(QPointF(still.width() - seen.width(), still.height() - seen.height()) / 2, seen));
    return frame;
}

} // namespace

Footage introFootage(QSize size, const QString& house)
{
    // Larger than the frame by 1.2, because the zoom ends at 1 + 0.1 + 0.08 = 1.18 and would
    // otherwise blur the still.
    Film hills = vineyardAtDusk(size * 1.2, 0);
    hills.defocus(0.0008);
    const QImage still = hills.develop(1.3);

    QImage title = blankImage(size);
    {
        Canvas canvas(title);
        canvas.translate(size.width() / 2.0, 0);
        canvas.scale(size.height() / 800.0, size.height() / 800.0);
        drawTitle(canvas, house, {0, 200}, 700);
    }

    return {size, 4, [=](double progress) {
                QImage frame = zoomedFrame(still, size, 1 + 0.1 * progress + 0.08 * progress * progress);
                Canvas canvas(frame);
                canvas.setOpacity(ramp(0.1, 0.34, progress));
                canvas.drawImage(0, 0, title);
                // The title's opacity is 0 at the start and would take the opening white with it.
                canvas.setOpacity(1);
                if (const double flare = ramp(0.6, 1, progress); flare > 0) {
                    const double reach = size.width() * (0.05 + 1.6 * flare);
                    canvas.glow(frame.rect().center(), reach, reach * 0.7, faded(QColor(0xFFEBC4), 3 * flare));
                }
                canvas.fillRect(frame.rect(), faded(Qt::white, ramp(0.16, 0, progress) + ramp(0.78, 0.96, progress)));
                return frame;
            }};
}

Footage driftingFootage(const QImage& still, QSize size)
{
    return {size, 8, [=](double progress) {
                const double turn = 2 * M_PI * progress;
                // Runs from 1.002 over 1.038 back to 1.002, so the ends of the loop meet and the
                // zoom stays above 1.
                QImage frame = zoomedFrame(still, size, 1.02 - 0.018 * std::cos(turn));
                Canvas canvas(frame);
                canvas.setCompositionMode(QPainter::CompositionMode_Screen);
                // Every frame draws the same specks, each at its own moment of a life as long as the loop.
                Random random(7);
                for (int speck = 0; speck < 36; ++speck) {
                    const double age = std::fmod(progress + random.unit(), 1);
                    const double radius = 2 + 20 * qPow(random.unit(), 3);
                    const QPointF start = random.inRect(frame.rect());
                    const QPointF place = start + QPointF(random.spread(40), -20 - radius * 2) * age;
                    // The sine is 0 at both ends of a life, which hides the jump from the last
                    // place back to the start.
                    const QColor colour =
                        faded(QColor(0xFFC884), qPow(std::sin(M_PI * age), 2) * (0.08 + 0.8 / radius));
                    canvas.setBrush(radialGradient(place, radius, {{0.6, colour}, {1, faded(colour, 0)}}));
                    canvas.drawEllipse(place, radius, radius);
                }
                return frame;
            }};
}

} // namespace tarvex::paint::scenery
