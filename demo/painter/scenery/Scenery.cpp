#include "painter/scenery/Scenery.h"

#include "painter/Canvas.h"

namespace tarvex::paint {

namespace {

QImage listBackground()
{
    QImage image = blankImage({1280, 800}, QColor(0x141012));
    Canvas(image).glow({900, 200}, 900, 700, QColor(70, 30, 34, 120));
    addVignette(image, 0.6);
    addGrain(image, 2);
    return image;
}

} // namespace

Jobs sceneryJobs(const Sources&)
{
    return {{"central/common/tq_img_bkg_list.jpg", listBackground}};
}

} // namespace tarvex::paint
