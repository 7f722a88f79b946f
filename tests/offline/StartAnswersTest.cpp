/*
 * Compares the answers about media settings, languages, categories and menu types with literal
 * JSON, for both column types of the small account. The category tests ask for the same tree in
 * two nestings, by country and by type, and change settings beforehand to bring in optional keys.
 * Texts such as PUB_Continent1 are keys, because the fixture's loc returns the key itself.
 */
#include "offline/SmallAccount.h"

namespace tarvex {
namespace {

TARVEX_ON_SMALL_ACCOUNT(StartAnswers);

TEST_P(StartAnswers, SettingsComeInTheirStoredTypes)
{
    // null stays distinct from false, and keepawake comes as the text '1', not as a yes or no.
    EXPECT_EQ(ask("query=avsettings"), json(R"({'enableaudio': false, 'enablevideo': true, 'enableintrovideo': null,
        'themenum': 2, 'topbarcolor': null, 'alternatescalingmethod': null, 'keepawake': '1'})"));
}

TEST_P(StartAnswers, LanguagesComeInTheirOrder)
{
    EXPECT_EQ(ask("query=lang"), json(R"({'fonts': {'txtSelectMsg': 31},
        'languages': [{'id': 2, 'code': 'en', 'name': 'English'}, {'id': 1, 'code': 'es', 'name': 'Español'}]})"));
    // With no language active, the answer names a base language instead, here 1, which is Español.
    execute("UPDATE idioma SET activo_carta = 0");
    EXPECT_EQ(ask("query=lang")["baselanguage"], 1);
}

TEST_P(StartAnswers, CategoriesLeadThroughCountriesToTypes)
{
    // The next test sets neither of these, and its Wines entry has ct_opt false and no
    // highlights_glass key.
    for (const char* setting : {"EnableInitialGlassOption", "EnableCountryHighlights"})
        set(setting);
    EXPECT_EQ(tryToAsk("query=type&lang=2").currencyPattern, "x € ");
    // A country's glass agrees with the types below it: Spain has it through Red although its
    // White has none, and France, with only White, doesn't. Category 4 has its types directly,
    // with no continents or countries between.
    EXPECT_EQ(ask("query=type&lang=2"), json(R"({'mapdisabled': true, 'uistrings': {}, 'fonts': {}, 'type': [
        {'id': 99, 'text': 'Food', 'mapdisabled': true, 'ct_typecode': 99, 'count': 3},
        {'id': 1, 'text': 'Wines', 'mapdisabled': false, 'ct_typecode': 3, 'ct_opt': true, 'highlights': false,
         'highlights_glass': true, 'items': [
            {'id': 1, 'text': 'PUB_Continent1', 'items': [
                {'id': 250, 'text': 'France', 'highlights': true, 'glass': false, 'tags': [],
                 'items': [{'id': 2, 'text': 'White', 'order': null, 'glass': false}]},
                {'id': 724, 'text': 'Spain', 'highlights': true, 'glass': true,
                 'tags': [{'id': 2, 'text': 'Cellar', 'icon': 0}, {'id': 1, 'text': 'Organic', 'icon': 3}],
                 'items': [{'id': 1, 'text': 'Red', 'order': 2, 'glass': true},
                           {'id': 2, 'text': 'White', 'order': null, 'glass': false}]}]},
            {'id': 4, 'text': 'PUB_Continent4', 'items': [
                {'id': 32, 'text': 'Argentina', 'highlights': false, 'glass': true, 'tags': [],
                 'items': [{'id': 1, 'text': 'Red', 'order': 2, 'glass': true}]}]}]},
        {'id': 4, 'text': null, 'mapdisabled': true, 'ct_typecode': 4, 'ct_opt': false, 'highlights': false,
         'highlights_option': true, 'tags': [{'id': 1, 'text': 'Organic', 'icon': 3}],
         'items': [{'id': 3, 'text': 'Con gas'}, {'id': 0, 'text': null}]}]})"));
}

TEST_P(StartAnswers, TypesComeFirstOnRequestAndOnlyWhatIsInStock)
{
    set("EnableStockTablet");
    // Here continents and countries hang below the types. France and Argentina, which the test
    // above lists, are left out once EnableStockTablet is on.
    EXPECT_EQ(ask("query=type&lang=2&invct=1").value("type")[1].toObject(), json(R"({'id': 1, 'text': 'Wines',
        'mapdisabled': false, 'ct_typecode': 3, 'ct_opt': false, 'highlights': false, 'typefirst': true, 'items': [
        {'id': 1, 'text': 'Red', 'tags': [{'id': 1, 'text': 'Organic', 'icon': 3}],
         'items': [{'id': 1, 'text': 'PUB_Continent1', 'items': [{'id': 724, 'text': 'Spain'}]}]},
        {'id': 2, 'text': 'White', 'tags': [],
         'items': [{'id': 1, 'text': 'PUB_Continent1', 'items': [{'id': 724, 'text': 'Spain'}]}]}]})"));
}

TEST_P(StartAnswers, MenuTypesCountTheirDishes)
{
    // The articles add up to 3, the count that the category answer gives for Food. Postres is a
    // Spanish name although lang=2 is English, and it has null for its image.
    EXPECT_EQ(ask("query=menutype&lang=2"), json(R"({'images': ['hake.jpg'], 'image_path': 'local/images/ct99',
        'image_tn_resolution': '282x200', 'type_items': [{'id': 2, 'text': 'Postres', 'image': null, 'articles': 1},
        {'id': 1, 'text': 'Mains', 'image': 'hake_tn.jpg', 'articles': 2}]})"));
}

} // namespace
} // namespace tarvex
