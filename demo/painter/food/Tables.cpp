/*
 * Composes pictures of a laid table seen from above. The public functions pass a painting callback
 * to tableView, which makes the image, sets up a millimetre grid with its origin in the middle,
 * paints the surface, runs the callback and darkens the borders. Single places go through
 * placePicture and layPlace, and settingOf finds a menu dish by its number. Things are painted
 * from the bottom up, so the order of calls decides what covers what. menuPage and sharedTable add
 * a last tint in pixels, straight on the finished image.
 */
#include "painter/food/Tables.h"

#include "painter/Colour.h"
#include "painter/food/Dishes.h"
#include "painter/food/Garnish.h"
#include "painter/food/Produce.h"
#include "painter/food/Tableware.h"

#include <array>
#include <optional>

namespace tarvex::paint::food {

namespace {

enum class Cutlery { None, KnifeAndFork, Spoon };

struct PlaceSetting {
    // A plain function pointer, so a lambda put here must capture nothing, as in emptyPlace.
    void (*dish)(const Spot&);
    Surface surface;
    QRgb napkin;
    Cutlery cutlery;
    std::optional<Wine> wine;
};

constexpr QRgb claret = 0x7a2c38;
constexpr QRgb indigo = 0x40566e;
constexpr QRgb moss = 0x6f7c5a;
constexpr QRgb ochre = 0xc0903e;
constexpr QRgb oatmeal = 0xd6cab2;

void tastingMenu(const Spot& spot)
{
    const std::array courses{oysters, iberianHam, asparagusWithEgg, paella, lambChops, cremaCatalana};
    // Three columns, 126 apart, in two rows: course 4, the lamb chops, gets 4 % 3 - 1 = 0 and so
    // stands at (0, 64).
    for (int course = 0; course < int(courses.size()); ++course)
        courses[course](spot.at(126 * (course % 3 - 1), course < 3 ? -60 : 64, 0, 0.44));
}

const PlaceSetting& settingOf(int number)
{
    using enum Surface;
    using enum Cutlery;
    using enum Wine;
    // Row 0 is dish 1, so the order of the rows is the numbering. A missing row would still
    // compile and leave a null dish at the end; dishCount has to change with the list.
    static constexpr std::array<PlaceSetting, dishCount> settings{{
        {iberianHam, Walnut, oatmeal, None, Red},
        {cheeseBoard, Slate, claret, None, {}},
        {oysters, Marble, indigo, None, White},
        {padronPeppers, Walnut, ochre, None, White},
        {hamCroquettes, Linen, claret, KnifeAndFork, Red},
        {tomatoBread, Linen, indigo, None, {}},
        {garlicPrawns, Slate, oatmeal, None, White},
        {marinatedOlives, Oak, moss, None, Rose},
        {burrata, Linen, ochre, KnifeAndFork, Rose},
        {gazpacho, Walnut, oatmeal, Spoon, White},
        {tunaTartare, Slate, indigo, KnifeAndFork, Rose},
        {asparagusWithEgg, Oak, oatmeal, KnifeAndFork, White},
        {beetrootSalad, Linen, moss, KnifeAndFork, Rose},
        {paella, Oak, claret, None, {}},
        {mushroomRisotto, Linen, moss, KnifeAndFork, Red},
        {spaghettiWithClams, Marble, ochre, KnifeAndFork, White},
        {pumpkinRavioli, Walnut, oatmeal, KnifeAndFork, White},
        {seaBass, Linen, oatmeal, None, {}},
        {salmon, Marble, moss, KnifeAndFork, White},
        {octopus, Oak, oatmeal, KnifeAndFork, White},
        {mussels, Slate, indigo, None, White},
        {ribEye, Slate, oatmeal, None, {}},
        {lambChops, Walnut, moss, KnifeAndFork, Red},
        {duck, Slate, claret, KnifeAndFork, Red},
        {cremaCatalana, Linen, indigo, Spoon, White},
        {fondant, Walnut, claret, Spoon, Red},
        {lemonTart, Marble, ochre, Spoon, White},
        {cheesecake, Linen, claret, Spoon, Rose},
        {sorbets, Slate, oatmeal, Spoon, Rose},
        {tastingMenu, Walnut, oatmeal, None, {}},
    }};
    // Number 0 becomes a huge unsigned index, so at() throws std::out_of_range for it just as for
    // 31.
    return settings.at(number - 1);
}

/// Looks down on a table of which `width` millimetres fill the picture, and hands `paint` its middle.
QImage tableView(QSize size, double width, Surface surface, quint64 seed, const Spot::Painting& paint)
{
    QImage image = blankImage(size);
    Random random(seed);
    // Pixels per millimetre, used on both axes; the height shown follows from the picture's
    // proportions.
    const double scale = size.width() / width;
    const Spot middle(image, random,
                      QTransform::fromTranslate(size.width() / 2.0, size.height() / 2.0).scale(scale, scale));
    // The top is 8 mm larger than the view, 4 mm on either side, which keeps its edges out of
    // sight.
    tableTop(middle, surface, QSizeF(size) / scale + QSizeF(8, 8));
    paint(middle);
    addVignette(image, 0.2, 0x1c0e06);
    return image;
}

// The dish comes last so that it overlaps the rest. Without cutlery the napkin lies aslant at the
// lower left; otherwise it is nearly straight, with the fork on it.
void layPlace(const Spot& spot, const PlaceSetting& setting)
{
    if (setting.cutlery == Cutlery::None) {
        napkin(spot.at(-128, 48, -32), setting.napkin);
    } else {
        napkin(spot.at(-160, 22, 3), setting.napkin);
        const bool withFork = setting.cutlery == Cutlery::KnifeAndFork;
        if (withFork)
            fork(spot.at(-163, 22, 2));
        (withFork ? knife : spoon)(spot.at(164, 68, -2));
    }
    if (setting.wine)
        wineGlass(spot.at(166, -92), *setting.wine);
    setting.dish(spot);
}

QImage placePicture(const PlaceSetting& setting, QSize size, quint64 seed)
{
    // The view is 296 mm high whatever its shape, so the scale is height / 296: at 800 x 400 the
    // width is 592 mm, and 800 / 592 = 400 / 296.
    constexpr double depth = 296;
    return tableView(size, depth * size.width() / size.height(), setting.surface, seed,
                     [&](const Spot& table) { layPlace(table.at(0, -7), setting); });
}

} // namespace

QImage dishPicture(int number, QSize size)
{
    // The number doubles as the seed, so no two dishes start from the same one.
    return placePicture(settingOf(number), size, number);
}

QImage emptyPlace(QSize size)
{
    const auto bare = [](const Spot& spot) { plate(spot, porcelain, 120); };
    return placePicture({bare, Surface::Walnut, oatmeal, Cutlery::KnifeAndFork, Wine::Red}, size, 1);
}

QImage menuPage(QSize size)
{
    constexpr double width = 560;
    // Half the visible height in millimetres, 420 for a page of 400 x 600. As y grows downwards,
    // -bottom is the top edge, and both groups hang from the upper corners.
    const double bottom = width / 2 * size.height() / size.width();
    QImage page = tableView(size, width, Surface::Slate, 1, [=](const Spot& table) {
        const Spot left = table.at(-width / 2, -bottom);
        left.each({{-6, 70, -58}, {-8, 34, -14, 0.9}}, rosemarySprig);
        left.each({{10, 96, 40}, {92, 8, 10, 0.8}}, sageLeaf);
        left.at(24, 24).scatter(24, 50, 50, saltFlake);
        const Spot right = table.at(width / 2, -bottom);
        wineGlass(right.at(-22, 26), Wine::Red);
        right.each({{-2, 130, -112}, {-124, -4, 20}}, thymeSprig);
    });
    Canvas(page).fillRect(page.rect(), faded(0x0c0a0a, 0.42));
    return page;
}

QImage sharedTable(QSize size)
{
    QImage view = tableView(size, 420, Surface::Linen, 1, [](const Spot& table) {
        napkin(table.at(-150, 20, -24), claret);
        table.each({{-142, -196, 0, 0.62}}, marinatedOlives);
        table.each({{158, -188, 0, 0.66}}, burrata);
        table.each({{0, -14, 0, 1.04}}, paella);
        wineGlass(table.at(6, -214), Wine::White);
        table.each({{168, 112, -40}, {182, 70, 200, 0.9}}, lemonWedge);
    });
    const QColor pale(0xf4ecdc);
    // On a view 1000 pixels high the fade starts at 740 and reaches its full 0.7 at 920.
    Canvas(view).fillRect(view.rect(), linearGradient({0, size.height() * 0.74}, {0, size.height() * 0.92},
                                                      {{0, faded(pale, 0)}, {1, faded(pale, 0.7)}}));
    return view;
}

} // namespace tarvex::paint::food
