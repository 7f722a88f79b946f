/*
 * Lists the jobs that make the tag icons and, for each theme, an atlas picture with its XML. A
 * theme's AtlasStyle feeds listAtlas, which adds cards, placeholders, category faces and icons to
 * an AtlasSheet. What it adds are closures, which paint only when the picture job runs, after
 * assetJobs has returned. They must therefore own their data or refer to something that lives as
 * long as the program, as the two styles do.
 */
#include "painter/atlases/Atlases.h"

#include "painter/Colour.h"
#include "painter/atlases/AtlasSheet.h"
#include "painter/atlases/TagIcons.h"
#include "painter/drinks/Recipes.h"

#include <QMap>
#include <QSvgRenderer>

namespace tarvex::paint::atlases {

namespace {

using namespace drinks;
using Category = Drink::Category;

/// How one theme's regions look.
struct AtlasStyle {
    // Also the name of the folder that the atlas goes to.
    QString theme;
    QColor card;
    QColor cardBorder;
    QColor cardShadow;
    double cardCorner;
    QColor icon;
    // Its opacity sets that of the whole silhouette, because recolour replaces the drink's own
    // colours.
    QColor silhouette;
    QColor discCentre;
    QColor discEdge;
    QColor discRing;
};

// A plain hex number makes an opaque colour, since QColor ignores the alpha of a QRgb. Translucent
// colours are therefore written with four components.
const AtlasStyle classicStyle{.theme = "classic",
                              .card = 0xFDFAF2,
                              .cardBorder = 0xD6CCB6,
                              .cardShadow = QColor(70, 48, 24, 70),
                              .cardCorner = 8,
                              .icon = 0x771B56,
                              .silhouette = QColor(119, 80, 70, 52),
                              .discCentre = 0xFFFDF6,
                              .discEdge = 0xE9DCC0,
                              .discRing = 0xB8923F};

const AtlasStyle modernStyle{.theme = "modern",
                             .card = QColor(0, 0, 0, 158),
                             .cardBorder = QColor(255, 255, 255, 40),
                             .cardShadow = Qt::transparent,
                             .cardCorner = 3,
                             .icon = 0xCFCFCF,
                             .silhouette = QColor(255, 255, 255, 48),
                             .discCentre = 0x54403A,
                             .discEdge = 0x141012,
                             .discRing = QColor(255, 255, 255, 190)};

void paintCard(Canvas& canvas, const AtlasStyle& style)
{
    // The rest of the region is the gap to the next row, into which the shadow falls.
    const QRectF card(0.5, 0.5, 634, 226);
    // The shadow starts 3 further right and 5 further down than the card and ends 2 below it, so
    // it shows mainly along the bottom.
    QPainterPath shadow;
    shadow.addRoundedRect(card.adjusted(3, 5, 0, 2), style.cardCorner, style.cardCorner);
    canvas.fillSoft(shadow, style.cardShadow, 3);
    // The card's edges lie on half coordinates, so a border 1 wide covers whole design pixels and
    // the card fills exactly 635 x 227.
    canvas.setPen(QPen(style.cardBorder, 1));
    canvas.setBrush(style.card);
    canvas.drawRoundedRect(card, style.cardCorner, style.cardCorner);
}

/// Gives all that has been painted so far one colour.
void recolour(Canvas& canvas, const QRectF& box, const QColor& colour)
{
    // SourceIn keeps the coverage already on the canvas and multiplies it by the colour's opacity:
    // a solid pixel recoloured with alpha 52 ends with alpha 52, and an empty one stays empty. The
    // mode stays set, so this has to be the last step of a painter.
    canvas.setCompositionMode(QPainter::CompositionMode_SourceIn);
    canvas.fillRect(box, colour);
}

AtlasSheet::Paint lineIcon(const QString& name, const QColor& colour)
{
    // Copies the name and the colour, as the closure outlives this call.
    return [=](Canvas& canvas, const QRectF& box) {
        QSvgRenderer(":/icons/" + name + ".svg").render(&canvas, box);
        recolour(canvas, box, colour);
    };
}

AtlasSheet::Paint silhouette(const Serving& serving, const QColor& colour)
{
    return [=](Canvas& canvas, const QRectF& box) {
        // The viewport is measured in the image's pixels and `box` in design pixels. A box of 120
        // x 200 thus gets a cut-out of 240 x 400, which lands on the region without being
        // enlarged.
        canvas.drawImage(box, paintCutOut(serving, canvas.viewport().size()));
        recolour(canvas, box, colour);
    };
}

/// An empty plate, above the strip that bears the dish's name.
void paintEmptyPlate(Canvas& canvas, const QRectF& box)
{
    // The region is 216 high, so a centre at 78 instead of 108 leaves room for the strip below.
    const QPointF centre(box.center().x(), 78);
    const QColor line(0x5E5A58);
    canvas.fillRect(box, radialGradient(centre, 200, {{0, 0x423F3E}, {1, 0x302E2E}}));
    canvas.setPen(QPen(line, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // From here on coordinates are relative to the plate's centre.
    canvas.translate(centre);
    canvas.drawEllipse(QPointF(), 48, 48);
    canvas.drawEllipse(QPointF(), 33, 33);

    // The fork comes first: a curve joins its outer prongs, and the middle one runs on as the
    // handle. The knife's line goes up to the tip, from where the blade curves back to the handle.
    QPainterPath cutlery({-77, -42});
    cutlery.cubicTo(-77, -20, -78, -12, -70, -12);
    cutlery.cubicTo(-62, -12, -63, -20, -63, -42);
    cutlery.moveTo(-70, -42);
    cutlery.lineTo(-70, 44);
    cutlery.moveTo(66, 44);
    cutlery.lineTo(66, -42);
    cutlery.quadTo(79, -30, 76, 4);
    cutlery.lineTo(66, 4);
    canvas.drawPath(cutlery);
}

void paintCategoryFace(Canvas& canvas, const QRectF& box, const Serving& serving, const AtlasStyle& style)
{
    const QPointF centre = box.center();
    // In a box 150 wide the radius is 73.5, and the ring's outer edge, half a pen further out,
    // reaches 74.3 and is not cut off.
    const double radius = box.width() / 2 - 1.5;
    canvas.setPen(QPen(style.discRing, 1.6));
    canvas.setBrush(radialGradient(centre, radius, {{0, style.discCentre}, {1, style.discEdge}}));
    canvas.drawEllipse(centre, radius, radius);
    canvas.setPen(QPen(faded(style.discRing, 0.4), 0.6));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawEllipse(centre, radius - 4, radius - 4);

    // A cup ends 27 above the bottom of the box, anything else 15, so that each stands well within
    // the disc.
    if (serving.cup)
        paintServing(canvas, serving, box.adjusted(14, 0, -14, -27));
    else
        paintServing(canvas, serving, box.adjusted(14, serving.bottle ? 13 : 11, -14, -15));
}

void addPlaceholders(AtlasSheet& sheet, const AtlasStyle& style)
{
    // The keys end the region names. QMap sorts them, so the order of these lines does not affect
    // the packing.
    const QMap<QString, Drink> examples{
        {"1-1", {.type = "Sparkling"}},
        {"1-2", {.type = "Fortified"}},
        {"1-3", {.type = "Rosé"}},
        {"1-4", {.type = "Sweet"}},
        {"1-5", {.type = "White Riesling"}},
        {"1-6", {.type = "Red"}},
        {"1-69", {.type = "Red Pinot"}},
        {"1-70", {.type = "Orange"}},
        {"2", {Category::Liquor, "Whisky"}},
        {"3", {Category::Beer}},
        {"4", {Category::Water}},
        {"5", {Category::Cocktail, "Manhattan"}},
        {"6", {Category::Coffee}},
    };
    // One loop for each size keeps regions of equal height together, which wastes less of the
    // rows.
    for (const auto& [key, drink] : examples.asKeyValueRange())
        sheet.add("listItemPlaceholder" + key, {120, 200}, silhouette(servingFor(drink), style.silhouette));
    for (const auto& [key, drink] : examples.asKeyValueRange())
        sheet.add("listItemSquarePlaceholder" + key, {128, 128}, silhouette(servingFor(drink), style.silhouette));
}

void addCategoryFaces(AtlasSheet& sheet, const AtlasStyle& style)
{
    const std::vector<Drink> examples{
        {Category::Wine, "Reserva", "Red"},     {Category::Liquor, "Fine Old", "Cognac"},
        {Category::Beer, "Golden", "Pale Ale"}, {Category::Water, "Source", "Sparkling"},
        {Category::Cocktail, "Manhattan"},      {Category::Coffee, "Cappuccino"},
    };
    for (const Drink& drink : examples) {
        // The category's number becomes part of the region's name, so renumbering the enum would
        // rename regions. The serving is worked out now and moved into the closure, while the
        // style is only referred to.
        sheet.add("buttonIconCategory" + QString::number(int(drink.category)), {150, 150},
                  [serving = servingFor(drink), &style](Canvas& canvas, const QRectF& box) {
                      paintCategoryFace(canvas, box, serving, style);
                  });
    }
}

void addIcons(AtlasSheet& sheet, const AtlasStyle& style)
{
    // From the end of the region's name to the name of the SVG file.
    const QMap<QString, QString> priceIcons{
        {"WineBottle", "wine-bottle"},
        {"WineGlass", "wine-glass"},
        {"Shop", "shop"},
        {"LiquorGlass", "liquor-glass"},
        {"LiquorBottle", "liquor-bottle"},
        {"LiquorPremium", "liquor-premium"},
        {"LiquorShot", "liquor-shot"},
        {"BeerBottle", "beer-bottle"},
        {"WaterBottle", "water-bottle"},
        {"Cocktail", "cocktail"},
        {"Coffee", "coffee"},
    };
    for (const auto& [region, file] : priceIcons.asKeyValueRange())
        sheet.add("listIcon" + region, {32, 32}, lineIcon(file, style.icon));

    constexpr int allergenCount = 14;
    for (int id = 1; id <= allergenCount; ++id) {
        // Region names have two digits and file names do not: id 1 pairs menuListIconAllergen01
        // with allergen-1.
        sheet.add(QString::asprintf("menuListIconAllergen%02d", id), {24, 24},
                  lineIcon("allergen-" + QString::number(id), Qt::white));
    }
}

AtlasSheet listAtlas(const AtlasStyle& style)
{
    AtlasSheet sheet;
    const auto card = [&style](Canvas& canvas, const QRectF&) { paintCard(canvas, style); };
    // The order decides the packing. This card takes 1320 pixels, the plate's 610 fit beside it
    // from 1324 to 1934, and the second card then starts a new row at y = 482.
    sheet.add("listItemBkg", {660, 239}, card);
    sheet.add("menuListItemPlaceholder", {305, 216}, paintEmptyPlate);
    sheet.add("listItemDetailBkg", {660, 239}, card);
    addPlaceholders(sheet, style);
    addCategoryFaces(sheet, style);
    addIcons(sheet, style);
    return sheet;
}

} // namespace

Jobs assetJobs(const Sources& /*sources*/)
{
    Jobs jobs = tagIconJobs();
    // Pointers reach the styles themselves. Copies in the braced list would be gone after the
    // loop, while the closures still refer to their style.
    for (const AtlasStyle* style : {&classicStyle, &modernStyle}) {
        const QString folder = "central/common/themes/" + style->theme + '/';
        const QString name = "tq_theme_list_txa";
        const AtlasSheet sheet = listAtlas(*style);
        // The job gets its own copy of the sheet, and the costly painting happens when it runs.
        // The XML needs only the places, so it is written here.
        jobs.emplace_back(folder + name + ".png", [sheet] { return sheet.picture(); });
        jobs.push_back(fileJob(folder + name + ".xml", sheet.description(name + ".png")));
    }
    return jobs;
}

} // namespace tarvex::paint::atlases
