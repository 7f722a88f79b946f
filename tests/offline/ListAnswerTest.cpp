/*
 * Checks the list of a category: which items it holds, in which order, what their rows contain and
 * which filters come with them. The expected values hang together: a filter choice has an id, the
 * rows repeat it in their fieldN_id, and a request or a filter on the device selects by it. Paging
 * and searching are checked against the unpaged list, so the two ways to a result can't drift
 * apart unnoticed.
 */
#include "base/ListFilters.h"
#include "offline/SmallAccount.h"

namespace tarvex {
namespace {

TARVEX_ON_SMALL_ACCOUNT(ListAnswer);

const QByteArray wines = "query=list&lang=2&ct=1";
using Ids = QList<int>;

TEST_P(ListAnswer, OffersTheValuesOfItsItemsAsFilters)
{
    QJsonObject answer = ask(wines);
    // items leaves the answer here, so the comparison below covers the rest. In the filters 9%
    // comes before 12,5%, by number and not by text. House is sorted by text with ids that don't
    // follow that order, Clos being 2 and Vega 1. initials names a letter once, in the order of
    // the items.
    EXPECT_EQ(idsOf(answer.take("items")), (Ids{5, 3, 2, 1, 4}));
    EXPECT_EQ(answer, json(R"({'fields': [
        {'num': 1, 'label': 'Vintage', 'field': 'anada', 'order': 2, 'selection': false, 'multi': false,
         'items': [{'id': 1, 'text': '2019'}, {'id': 2, 'text': '2021'}]},
        {'num': 2, 'label': 'House', 'field': 'productor', 'order': 3, 'selection': true, 'multi': false,
         'items': [{'id': 2, 'text': 'Clos'}, {'id': 1, 'text': 'Vega'}]},
        {'num': 3, 'label': 'Grapes', 'field': 'componente', 'order': 4, 'selection': true, 'multi': true,
         'items': [{'id': 2, 'text': 'Garnacha'}, {'id': 1, 'text': 'Pinot Noir'}]},
        {'num': 4, 'label': 'Alcohol', 'field': 'grado', 'order': 5, 'selection': false, 'multi': false,
         'items': [{'id': 1, 'text': '9%'}, {'id': 2, 'text': '12,5%'}]},
        {'num': 5, 'label': 'Ageing', 'field': 'crianza', 'order': 6, 'selection': false, 'multi': false,
         'items': [{'id': 1, 'text': '100% oak'}, {'id': 2, 'text': 'Steel'}]},
        {'num': 6, 'label': 'Closure', 'field': 'cierre', 'order': 8, 'selection': true, 'multi': false,
         'items': [{'id': 2, 'text': 'Cap'}, {'id': 1, 'text': 'Cork'}]}],
        'vintage_field': 1, 'pricetiers': [10, 50], 'pricerange': {'min': 9.5, 'max': 1000}, 'count': 5,
        'generaloutdoorsurcharge': null, 'withsecondaryprices': false, 'hideprice': false, 'initials': 'ZAER',
        'longlist': false, 'fonts': {'txtName': 22}})"));
}

TEST_P(ListAnswer, WritesFullAndEmptyRows)
{
    const QList<QJsonObject> rows = records(ask(wines)["items"]);
    // Item 1 is the fourth row. Its ids point into the filters: field1_id 1 is 2019 and field4_id
    // 2 is 12,5%. Grapes may have several values, so field3_id is the text '2,1'.
    EXPECT_EQ(rows.value(3), json(R"({'id': 1, 'name': 'Roble', 'field1': 2019, 'field1_id': 1,
        'field2': 'Vega', 'field2_id': 1, 'field3': 'garnacha, pinot noir', 'field3_id': '2,1',
        'field4': '12,5%', 'field4_id': 2, 'field5': '100% oak', 'field5_id': 1, 'field6': 'Cork', 'field6_id': 1,
        'price_number': 20, 'price_text': '20,00 €', 'price_glass_number': 4.5, 'price_glass_text': '4,50 €',
        'image_tn': 'local/images/ct1/imagen_principal/tn/roble_tn.png'})"));
    // Item 3 has nothing for its fields: the ids are 0, and the texts are null or empty depending
    // on the field. A price it lacks, such as the one by the glass, has no key at all.
    EXPECT_EQ(rows.value(1), json(R"({'id': 3, 'name': 'Alba', 'field1': null, 'field1_id': 0,
        'field2': '', 'field2_id': 0, 'field3': null, 'field3_id': 0, 'field4': null, 'field4_id': 0,
        'field5': '', 'field5_id': 0, 'field6': '', 'field6_id': 0, 'price_number': 1000, 'price_text': '1.000,00 €',
        'price_shop_number': 80, 'price_shop_text': '80,00 €', 'image_tn': null, 'aging': '2701'})"));
    EXPECT_EQ(rows.value(2)["name"], "\u00C9toile");
}

TEST_P(ListAnswer, SelectsAndOrdersItems)
{
    // Item 7 comes with tagid=2 although the plain list leaves it out. Item 5 is dropped by
    // HideItemsWithoutPrices and comes first under OrderByPrice, while item 3, at 1000, comes
    // last.
    const struct {
        const char* setting;
        const char* request;
        Ids ids;
    } cases[] = {
        {"", "&country=724&type=1", {1, 4}},
        {"", "&gl=1", {5, 1}},
        {"", "&hl=1&type=2", {1, 2}},
        {"", "&tagid=2", {7, 4}},
        {"", "&field1=77", {}},
        {"", "&field2=0", {}},
        {"", "&field3=3", {}},
        {"OrderByPrice", "", {5, 2, 1, 4, 3}},
        {"HideItemsWithoutPrices", "", {3, 2, 1, 4}},
        {"EnableStockTablet", "", {3, 1}},
    };
    // set adds a row and removes none, so switching a setting off means writing a later 0. The
    // next case relies on that: HideItemsWithoutPrices expects the usual order again after
    // OrderByPrice.
    for (const auto& [setting, request, ids] : cases) {
        set(setting);
        EXPECT_EQ(idsOf(ask(wines + request)["items"]), ids) << setting << request;
        set(setting, "0");
    }
    EXPECT_EQ(ask(wines + "&tagid=2")["hideprice"], true);
    EXPECT_EQ(ask("query=list&lang=2&ct=4")["items"], QJsonArray()) << "a category without list fields";
}

TEST_P(ListAnswer, PairingsGetCountryAndTypeFilters)
{
    execute("UPDATE campo SET lista_carta_orden = 11 WHERE ID = 19");
    const QJsonObject answer = ask(wines + "&pairing=1,2");
    EXPECT_EQ(idsOf(answer["items"]), (Ids{2, 1}));
    // countrynum tells which field is the country, so field10_id 250 is France and field10=724
    // asks for Spain. num isn't a position: the ninth entry has num 11.
    EXPECT_EQ(answer["countrynum"], 10);
    EXPECT_EQ(answer["fields"][8].toObject(), json(R"({'num': 11, 'label': 'Type', 'field': 'tipo', 'order': 13,
        'selection': true, 'multi': false, 'items': [{'id': 1, 'text': 'Red'}, {'id': 2, 'text': 'White'}]})"));
    EXPECT_EQ(answer["items"][0]["type"], "White from France");
    EXPECT_EQ(answer["items"][0]["field10_id"], 250);
    EXPECT_EQ(idsOf(ask(wines + "&pairing=1,2&field10=724")["items"]), Ids{1});
}

TEST_P(ListAnswer, PagesTogetherAreTheWholeList)
{
    // The list is fetched before paging is switched on, to serve as the reference.
    const QJsonArray whole = ask(wines)["items"].toArray();
    set("EnablePagedList");
    // The pairs include a load of 0, an initial page of 0 and pages larger than the list. shown
    // repeats the setting even at 9, with a total of 5.
    for (const auto& [initial, load] : {std::pair{1, 1}, {2, 2}, {2, 0}, {0, 3}, {9, 9}}) {
        set("PagedList_Initial", QString::number(initial), 3);
        set("PagedList_Load", QString::number(load), 3);
        const QJsonObject first = ask(wines + "&pagsupport=1");
        EXPECT_EQ(first["pagedlist"].toObject(), (QJsonObject{{"total", 5}, {"shown", initial}}));
        EXPECT_EQ(first["longlist"], initial < 5);
        // Paged answers sort the initials, whereas the whole list has them as ZAER.
        EXPECT_EQ(first["initials"], "AERZ");

        QJsonArray rows = first["items"].toArray();
        // Five more requests are enough even for steps of 1: starting from 1 row, four of them
        // reach 5 rows. The fifth then asks from the end and must add nothing.
        for (int page = 0; page < 5; ++page) {
            for (const auto& row :
                 records(ask(wines + "&pagsupport=1&fromrow=" + QByteArray::number(rows.size()))["items"]))
                rows << row;
        }
        EXPECT_EQ(rows, whole) << initial << ", " << load;
    }
}

TEST_P(ListAnswer, ASearchFindsWhatTheFilterOnTheDeviceFinds)
{
    set("EnablePagedList");
    set("CalculateVat");
    set("VatPercentage", "10", 8);
    // choices is indexed by field number, so {0, 0, 2, 1} is field2=2 with field3=1. In the price
    // cases a 1 at index 0 goes with the range, and an upper limit of 0 stands for a request
    // without price_to.
    const struct {
        QByteArray list;
        QByteArray search;
        Ids choices;
        PriceRange range;
        Ids ids;
    } cases[] = {
        {"", "&field1=1", {0, 1}, {}, {1, 4}},
        {"", "&field2=2&field3=1", {0, 0, 2, 1}, {}, {2}},
        {"", "&field4=2", {0, 0, 0, 0, 2}, {}, {1, 4}},
        {"", "&field5=1", {0, 0, 0, 0, 0, 1}, {}, {1, 4}},
        {"", "&field6=2", {0, 0, 0, 0, 0, 0, 2}, {}, {2}},
        {"", "&price_from=9&price_to=19", {1}, {9, 19}, {1, 4}},
        {"&gl=1", "&price_from=20", {1}, {20, 0}, {5}},
        {"&allcountries=1", "&field7=250", {0, 0, 0, 0, 0, 0, 0, 250}, {}, {2}},
    };
    for (const auto& [list, search, choices, range, ids] : cases) {
        const QJsonObject found = ask(wines + list + "&pagsupport=1" + search);
        EXPECT_EQ(idsOf(found["items"]), ids) << search.constData();
        EXPECT_EQ(found["emptyquery"], false);
        // The device filters the list it gets without pagsupport, and must reach the same rows as
        // the search, contents included.
        EXPECT_EQ(filterElements(choices, ask(wines + list), {range})["items"], found["items"]) << search.constData();
    }
    // A lower-case letter finds Alba too, and Étoile counts as E. The underscore must match
    // nothing, though in an SQL LIKE pattern it would stand for any character.
    for (const auto& [letter, ids] : {std::pair{"E", Ids{2}}, {"a", {3}}, {"_", {}}}) {
        EXPECT_EQ(idsOf(ask(wines + "&pagsupport=1&initial=" + letter)["items"]), ids) << letter;
        EXPECT_EQ(idsOf(filterElementsAlphabet(letter, ask(wines))["items"]), ids) << letter;
    }
}

TEST_P(ListAnswer, DishesCarryFeaturesMarksAndTheirOtherName)
{
    set("ShowAltLanguageButton");
    const QJsonObject answer = ask("query=list&lang=en&ct=99&type=1");
    // Spanish is the base language, so a list in English brings the Spanish name as the other one.
    // field1_id is a text even with a single feature.
    EXPECT_EQ(answer["items"][0].toObject(), json(R"({'id': 1, 'name': 'Hake', 'name_altlang': 'Merluza',
        'field1': 'Light', 'field1_id': '1', 'price_number': 12, 'price_text': '12,00 €', 'highlight': true,
        'menu_theme_enabled': true, 'image_tn': 'local/images/ct99/tn/hake_tn.jpg'})"));
    EXPECT_EQ(answer["fields"][0]["items"][1].toObject(), json("{'id': 2, 'text': 'Vegan', 'excl': true}"));
    EXPECT_EQ(answer["altlanguage_name"], "Español");
    EXPECT_EQ(answer["currentlanguage_code"], "en");

    // No choice at all keeps both dishes, while {0, 2} fits neither.
    for (const auto& [chosen, ids] : {std::pair{QSet<int>{}, Ids{1, 2}}, {{1, 2}, {2}}, {{0, 1}, {1}}, {{0, 2}, {}}})
        EXPECT_EQ(idsOf(filterMenuElements(chosen, answer)["items"]), ids);
}

} // namespace
} // namespace tarvex
