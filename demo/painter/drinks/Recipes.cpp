/*
 * Chooses how a drink is served by searching its texts for words from ordered tables of regular
 * expressions. The category picks the table, firstSuiting returns the first row that matches, and
 * bottled, poured or brewed turns that row into a Serving. Rows are tried from top to bottom, so
 * special cases have to stand above general ones. What a row leaves open, such as the bottle's
 * shape or the cup's glaze, is drawn at random with a seed taken from the drink's texts.
 */
#include "painter/drinks/Recipes.h"

#include "painter/Colour.h"

#include <QRegularExpression>

#include <array>

namespace tarvex::paint::drinks {

namespace {

using B = Bottle::Shape;
using G = Glass::Shape;
using enum Glass::Texture;

// Colours are 0xAARRGGBB from here on: what is pale lets the ground show through.
constexpr QRgb flint = 0x00000000;
// The alpha decides how much shows through: 0xD2 is 210 of 255, about 82 per cent opaque, while
// leafGreen's 0x8C is 140, about 55 per cent.
constexpr QRgb darkGreen = 0xD21E2C10;
constexpr QRgb leafGreen = 0x8C56701A;
constexpr QRgb brown = 0xC8421E06;
constexpr QRgb paleBlue = 0x5A5AB4DC;
constexpr QRgb cobalt = 0xB41446A0;
constexpr QRgb colourless = 0x38B9DCF0;
// The same value as the default of Glass::head, so a row that names no head gets none.
constexpr QRgb noHead = 0x00000000;

/// The first recipe of a list whose `words` occur is taken. Each list ends with one that takes everything.
struct BottleRecipe {
    // A regular expression, matched without regard to case. It is read as UTF-8, which the
    // accented letters in the tables rely on.
    const char* words;
    // One entry is drawn from each of these two lists, so neither may be empty. Repeating an entry
    // makes it likelier, as with three Bordeaux to one Burgundy.
    std::vector<B> shapes;
    std::vector<QRgb> tints;
    G glass;
    QRgb drink;
    Glass::Texture texture = Still;
    QRgb head = noHead;
    Garnish garnish = Garnish::None;
};

// Rows are filled in by position, and here the garnish comes before the head, the reverse of
// BottleRecipe.
struct GlassRecipe {
    const char* words;
    G glass;
    QRgb drink;
    Glass::Texture texture;
    Garnish garnish;
    QRgb head = noHead;
};

struct CupRecipe {
    const char* words;
    Cup::Top top;
    QRgb drink;
};

// clang-format off
const std::vector<BottleRecipe> wineRecipes{
    {"^sparkling.*ros(é|at)", {B::Sparkling}, {flint}, G::Flute, 0xF0F2A088, Sparkling, 0xFFFCEDE6},
    {"^sparkling", {B::Sparkling}, {darkGreen}, G::Flute, 0xF8F4D880, Sparkling, 0xFFFCF6E2},
    {"^fortified.*(fino|manzanilla)", {B::Port}, {darkGreen}, G::Copita, 0xEBE6CC72},
    {"^fortified.*(ruby|vintage)", {B::Port}, {darkGreen}, G::Copita, 0xFF5E0A1C},
    {"^fortified", {B::Port}, {darkGreen, brown}, G::Copita, 0xFF9A4210},
    {"^sweet.*(ximénez|monastrell)", {B::Half}, {brown}, G::Copita, 0xFF4A160C},
    {"^sweet", {B::Half}, {flint}, G::Copita, 0xFAE8A62A},
    {"^ros", {B::Burgundy, B::Bordeaux, B::Hock}, {flint}, G::WhiteWine, 0xF5F4937E},
    {"^orange|^natural.*(xarel|veltliner|blanc)", {B::Burgundy}, {flint}, G::WhiteWine, 0xFAE88C2C},
    {"^white.*(riesling|veltliner|albariño|furmint)", {B::Hock}, {leafGreen, brown}, G::WhiteWine,
     0xF5F2E08C},
    {"^white.*(chardonnay|chenin|godello)", {B::Burgundy}, {leafGreen}, G::WhiteWine, 0xF5F2D678},
    {"^white", {B::Bordeaux, B::Burgundy}, {flint, flint, leafGreen}, G::WhiteWine, 0xF5F2E08C},
    {"cabernet|merlot|sangiovese", {B::Bordeaux}, {darkGreen}, G::RedWine, 0xFF660C1C},
    {"^natural|pinot|syrah|shiraz|garnacha|grenache|nebbiolo|mencía", {B::Burgundy}, {darkGreen}, G::RedWine, 0xFF821420},
    {"", {B::Bordeaux, B::Bordeaux, B::Bordeaux, B::Burgundy}, {darkGreen}, G::RedWine, 0xFF660C1C},
};

// A "Tequila" named "Blanco" meets the blanco row before the tequila row and comes out colourless.
// The \b ties a word to its beginning, so "original" does not count as gin.
const std::vector<BottleRecipe> liquorRecipes{
    {"whisk|bourbon|malt", {B::Whisky}, {flint}, G::Rocks, 0xFAD0801E, Iced},
    {"cognac|brandy|armagnac|calvados", {B::Decanter}, {flint}, G::Snifter, 0xFFB85812},
    {"\\brum", {B::Flask, B::Whisky}, {flint, brown}, G::Rocks, 0xFFA04A12, Iced},
    {"\\bgin", {B::Flask}, {paleBlue, cobalt, leafGreen}, G::Highball, colourless, IcedSparkling, noHead,
     Garnish::Lemon},
    {"vodka|grappa|orujo|pisco", {B::Tall}, {flint}, G::Copita, colourless},
    {"espadín|blanco", {B::Flask}, {flint}, G::Copita, colourless},
    {"tequila", {B::Flask, B::Tall}, {flint}, G::Copita, 0xF0F2C862},
    {"limon|lemon", {B::Tall}, {flint}, G::Copita, 0xFFF0DA48},
    {"herb|hierbas", {B::Tall}, {flint}, G::Copita, 0xF5B4B432},
    {"", {B::Tall, B::Decanter}, {flint}, G::Copita, 0xFFB4461A},
};

// Words for colour stand above the ale row: "Black IPA" is served as a stout and "Red Ale" as an
// amber beer.
const std::vector<BottleRecipe> beerRecipes{
    {"stout|porter|dark|black", {B::Beer}, {brown}, G::Pint, 0xFF2E160A, Still, 0xFFE6CCA4},
    {"amber|red|abbey|dubbel|bock|brown|tostada", {B::Beer}, {brown}, G::Pint, 0xFFB4561A, Sparkling, 0xFFF6E8CE},
    {"wheat|weiss|\\bwit", {B::Beer}, {brown}, G::Pint, 0xFFF0C456, Still, 0xFFFCF8EC},
    {"\\bale|\\bipa", {B::Beer}, {brown}, G::Pint, 0xFFE0901E, Sparkling, 0xFFFAF0DA},
    {"", {B::Beer}, {leafGreen}, G::Pint, 0xFFEEB42A, Sparkling, 0xFFFCF8EC},
};

const std::vector<BottleRecipe> waterRecipes{
    {"sparkling", {B::Water}, {0x8C288C5A, cobalt}, G::Highball, colourless, IcedSparkling, noHead, Garnish::Lemon},
    {"", {B::Water}, {paleBlue, flint}, G::Highball, colourless},
};

// "Espresso Martini" has to meet the espresso row first, or it would get the martini glass and an
// olive. The dot in "old.fashioned" takes a space as well as a hyphen.
const std::vector<GlassRecipe> cocktailRecipes{
    {"espresso", G::Coupe, 0xFF3C1E0E, Still, Garnish::CoffeeBeans, 0xFFDCB88A},
    {"martini", G::Martini, 0xB4F0F2CC, Still, Garnish::Olive},
    {"negroni|americano|boulevardier", G::Rocks, 0xFFD23418, Iced, Garnish::Orange},
    {"old.fashioned", G::Rocks, 0xFFC86E1A, Iced, Garnish::Twist},
    {"manhattan", G::Martini, 0xFAB44A1A, Still, Garnish::Cherry},
    {"cosmo", G::Martini, 0xFAE8486A, Still, Garnish::Twist},
    {"mojito|julep|cooler", G::Highball, 0xE6CDE68C, IcedSparkling, Garnish::Mint},
    {"margarita|daiquiri|gimlet", G::Coupe, 0xF5E2EC96, Still, Garnish::Lime},
    {"spritz", G::Balloon, 0xFFF46E1A, IcedSparkling, Garnish::Orange},
    {"sangr", G::Balloon, 0xFF9A142C, Iced, Garnish::Orange},
    {"tonic|collins|fizz", G::Highball, 0x78DCE8DC, IcedSparkling, Garnish::Lemon},
    {"berry", G::Highball, 0xFAEE5A78, IcedSparkling, Garnish::Lemon},
    {"", G::Highball, 0xFAF08C50, IcedSparkling, Garnish::Orange},
};

// This list has no row that takes everything: finding nothing here is what sends a coffee on to
// the cups.
const std::vector<GlassRecipe> coffeeInGlassRecipes{
    {"latte", G::Toddy, 0xFFC08E5C, Still, Garnish::CoffeeBeans, 0xFFFAF0DC},
};

const std::vector<CupRecipe> cupRecipes{
    {"cappuccino|mocha", Cup::Top::Heart, 0xFFB06E34},
    {"white", Cup::Top::Fern, 0xFFBC8044},
    {"cortado|macchiato", Cup::Top::MilkSpot, 0xFFA8682E},
    {"americano|pour-over", Cup::Top::Clear, 0xFF341A0C},
    {"", Cup::Top::Crema, 0xFFB06C2C},
};
// clang-format on

template <typename Recipe>
const Recipe* firstSuiting(const std::vector<Recipe>& recipes, const QString& words)
{
    // An empty pattern matches any text, which is how a last row with "" takes whatever is left.
    // The pointer returned leads into the table itself and is null when no row matches.
    const auto found = std::ranges::find_if(recipes, [&](const Recipe& recipe) {
        return words.contains(QRegularExpression(recipe.words, QRegularExpression::CaseInsensitiveOption));
    });
    return found == recipes.end() ? nullptr : &*found;
}

Serving bottled(const BottleRecipe& recipe, const Drink& drink)
{
    // The draws come in a fixed order: shade, shape, capsule, tint. A sparkling bottle skips the
    // one for the capsule, and a new draw in between would change the later choices.
    Random random(drink.name + drink.type);
    const bool isWine = drink.category == Drink::Category::Wine;
    // Without a house the first word of the name stands in, so "North Pier Stout" takes its design
    // from "North", as do other drinks without a house that begin that way.
    Label label = Label::designed(drink.house.isEmpty() ? drink.name.section(' ', 0, 0) : drink.house, drink.name,
                                  drink.origin, drink.vintage);
    // The emblem is drawn from the house alone, without regard to the category, so grapes can turn
    // up on a beer or a whisky and are replaced here.
    if (!isWine && label.emblem == Emblem::Grapes)
        label.emblem = Emblem::Compass;
    const QColor depth = QColor::fromRgba(recipe.drink);
    // Varies the shade between bottles of one recipe, down to a brightness divided by 1.2, such as
    // 240 to 200. Bottle and glass share the result, so they show the same drink.
    const QColor colour = mix(depth, depth.darker(120), random.unit());
    const B shape = random.pick(recipe.shapes);
    const QColor capsule =
        shape == B::Sparkling ? QColor(0xC9A24E) : random.pick(std::array{label.inks.accent, label.inks.darkest()});
    return {.bottle = Bottle{shape, QColor::fromRgba(random.pick(recipe.tints)), colour, capsule, label},
            .glass = Glass{recipe.glass, colour, recipe.texture, QColor::fromRgba(recipe.head), recipe.garnish}};
}

Serving poured(const GlassRecipe& recipe)
{
    return {.glass = Glass{recipe.glass, QColor::fromRgba(recipe.drink), recipe.texture, QColor::fromRgba(recipe.head),
                           recipe.garnish}};
}

Serving brewed(const CupRecipe& recipe, const Drink& drink)
{
    constexpr std::array<QRgb, 4> glazes{0xFBF8F2, 0x3F7478, 0x8C2F42, 0x35486B};
    // QColor made from a QRgb ignores the alpha and is opaque, so the glazes can do without one.
    return {.cup = Cup{recipe.top, QColor(recipe.drink), QColor(Random(drink.name).pick(glazes))}};
}

} // namespace

Serving servingFor(const Drink& drink)
{
    // The type comes first because patterns with ^ test it. When it is empty the text begins with
    // a space, no ^ pattern matches, and a wine is judged by words such as its grape. The vintage
    // and the house are not searched.
    const QString words = QStringList{drink.type, drink.name, drink.origin, drink.grape}.join(' ');
    switch (drink.category) {
    case Drink::Category::Wine:
        // The result can be dereferenced unchecked only because the table ends with a row that
        // takes everything. The same holds for the other tables used this way.
        return bottled(*firstSuiting(wineRecipes, words), drink);
    case Drink::Category::Liquor:
        return bottled(*firstSuiting(liquorRecipes, words), drink);
    case Drink::Category::Beer:
        return bottled(*firstSuiting(beerRecipes, words), drink);
    case Drink::Category::Water:
        return bottled(*firstSuiting(waterRecipes, words), drink);
    case Drink::Category::Cocktail:
        return poured(*firstSuiting(cocktailRecipes, drink.name));
    case Drink::Category::Coffee:
        break;
    }
    // Glasses are tried before cups, so a "Latte Macchiato" comes in a glass although the cups
    // have a row for macchiato.
    const GlassRecipe* inGlass = firstSuiting(coffeeInGlassRecipes, drink.name);
    return inGlass ? poured(*inGlass) : brewed(*firstSuiting(cupRecipes, drink.name), drink);
}

} // namespace tarvex::paint::drinks
