/*
 * Paints flat backdrops by computing the light of each pixel from its position alone and then
 * developing the film into an image. Height runs from 0 at the top to 1 at the bottom, so patterns
 * scale with the panel's height.
 */
#include "painter/scenery/Panels.h"

#include "painter/Random.h"
#include "painter/scenery/Film.h"

namespace tarvex::paint::scenery {

QImage paperPanel(QSize size)
{
    Film film(size);
    const double right = film.bounds().right();
    film.shade(film.bounds(), [&](double x, double y, Light& light) {
        const double fibres = 0.05 * fractalNoise(x * 260, y * 330, 2) + 0.04 * fractalNoise(x * 9, y * 9, 4, 3);
        const double laidLines = 0.018 * std::sin(y * 1250);
        // Darkens the sheet towards its right edge, by 0.25 at the edge itself and about 0.09 at
        // 0.012 inside it.
        const double fold = 0.25 * std::exp((x - right) / 0.012) + 0.1 * ramp(0.3, 1.1, y);
        light = Light(2.6, 1.8, 1.1) * (1 + fibres + laidLines - fold);
    });
    return film.develop(1, 0.1);
}

QImage darkPanel(QSize size)
{
    Film film(size);
    film.shade(film.bounds(), [](double x, double y, Light& light) {
        // The noise runs along slanted axes and varies five times faster across them, which draws
        // it out into long diagonal folds.
        const double folds = 1 + 0.3 * noise((x + y * 0.55) * 4.5, (y - x * 0.55) * 0.9, 2);
        const Light wine = Light(0.02, 0.0028, 0.006) * bell(x + 0.75, 0.55) * bell(y - 1, 0.7);
        const Light lamp = Light(0.013, 0.0065, 0.0035) * bell(x - 0.55, 0.6) * bell(y, 0.5);
        light = Light(0.003, 0.0026, 0.0032) + (wine + lamp) * folds;
    });
    return film.develop(1, 0.2);
}

QImage slateBand(QSize size, Qt::Edge ruled)
{
    Film film(size);
    film.shade(film.bounds(), [&](double x, double y, Light& light) {
        // Zero at the ruled edge; a value other than the top edge counts as the bottom.
        const double fromRule = ruled == Qt::TopEdge ? y : 1 - y;
        const double cleft = fractalNoise(x * 0.7 + y * 0.5, y * 3.5 + x * 0.4, 6, ruled);
        const double lamp = bell(x - 2.5, 4);
        light = (Light(0.006, 0.0055, 0.0062) + Light(0.014, 0.008, 0.005) * lamp) * (1 + 0.45 * cleft);
        if (fromRule < film.pixel())
            light += Light(0.3, 0.18, 0.06) * (0.3 + lamp);
    });
    return film.develop(1, 0.2);
}

} // namespace tarvex::paint::scenery
