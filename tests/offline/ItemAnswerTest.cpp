/*
 * Asks the offline database for single wines and a dish, and compares the JSON answers with
 * literal ones. Each test starts from a fresh account, adds the settings it needs and then asks,
 * so settings don't leak from one test to another. The suite runs once for each column type that
 * stores the numbers, and both rounds must give the same answers.
 */
#include "offline/SmallAccount.h"

namespace tarvex {
namespace {

TARVEX_ON_SMALL_ACCOUNT(ItemAnswer);

TEST_P(ItemAnswer, NumbersAndConvertsTheFieldsOfAWine)
{
    set("EnableStockTablet");
    const QJsonObject answer = ask("query=item&lang=2&ct=1&id=1&hl=1");
    QJsonObject data = answer["data"].toObject();
    // field5 is taken out before the whole object is compared, because it keeps its stored form;
    // toInt makes the check the same for both column types.
    EXPECT_EQ(toInt(data.take("field5")), 1) << "the closure's id, as it is stored";
    EXPECT_EQ(data, json(R"({'name': 'Roble', 'price_number': 20, 'price_text': '20,00 €',
        'price_glass_number': 4.5, 'price_glass_text': '4,50 €', 'price_shop_number': null, 'price_shop_text': null,
        'outdoorsurcharge': null, 'image_main': 'local/images/ct1/imagen_principal/roble.png', 'image_detail': null,
        'field1': 'Vega', 'field2': 'pinot noir', 'field3': '12,5%', 'field4': '100% oak', 'field6': 'Game',
        'field7': 'Old\nhouse', 'type': 'Red', 'country': 'Spain', 'vintage': 2019, 'stock': 7, 'stock_opened': 1})"));
    // num 5 is absent here although the data has a field5. json() parses only objects, so the
    // array is wrapped in one and fetched again.
    EXPECT_EQ(answer["fields"], json(R"({'fields': [
        {'num': 1, 'label': 'House', 'field': 'productor', 'tab': false},
        {'num': 2, 'label': 'Grapes', 'field': 'componente', 'tab': false},
        {'num': 3, 'label': 'Alcohol', 'field': 'grado', 'tab': false},
        {'num': 4, 'label': 'Ageing', 'field': 'crianza', 'tab': false},
        {'num': 6, 'label': 'Goes with', 'field': 'maridaje', 'tab': false},
        {'num': 7, 'label': 'Story', 'field': 'historia', 'tab': true}]})")
                                    .value("fields"));

    const QJsonObject ageing = ask("query=item&lang=2&ct=1&id=3").value("data").toObject();
    EXPECT_EQ(ageing["name"], "Alba");
    EXPECT_EQ(ageing["aging"], "2701");
    EXPECT_FALSE(ageing.contains("stock"));

    // An unknown id still gets data. Its name must be present as null, since a missing key would
    // read as Undefined and compare unequal.
    const QJsonObject unknown = ask("query=item&lang=2&ct=1&id=404").value("data").toObject();
    EXPECT_EQ(unknown["name"], QJsonValue());
    EXPECT_EQ(unknown["stock"], 0);
}

TEST_P(ItemAnswer, PricesByTheGlassWithTaxAndASecondCurrency)
{
    set("CalculateVat");
    set("VatIncluded");
    set("VatPercentage", "50", 8);
    set("SecondaryCurrencyPattern", "$x", 1);
    set("SecondaryCurrencyExchangeRate", "2", 8);
    set("SecondaryCurrencyDecimalPositions", "0", 3);
    // With 50% tax the glass at 4.5 costs 6.75 and the bottle at 20 costs 30. The exchange rate of
    // 2 makes 13.5 of the glass, shown as $14 without decimals.
    const QJsonObject answer = ask("query=item&lang=2&ct=1&id=1&gl=1&tagid=2");
    EXPECT_EQ(answer["data"]["price_text"], "6,75 €");
    EXPECT_EQ(answer["data"]["secprice_number"], 13.5);
    EXPECT_EQ(answer["data"]["secprice_text"], "$14");
    EXPECT_EQ(answer["data"]["price_bottle_number"], 30);
    EXPECT_EQ(answer["data"]["secprice_shop_text"], "$0");
    EXPECT_EQ(answer["settings"].toObject(), json(R"({'vatinfo': null, 'vatincluded': true, 'vatpercentage': 50,
        'zoomfordetailimage': null, 'hideprice': true, 'enablestocktablet': null, 'generaloutdoorsurcharge': null,
        'withsecondaryprices': true})"));
}

TEST_P(ItemAnswer, ADishKeepsOneNameForEachAllergen)
{
    // U+201A looks like a comma but isn't one, so splitting at commas gives two names for the two
    // ids.
    EXPECT_EQ(ask("query=item&lang=2&ct=99&id=1&os=ios").value("data").toObject(), json(R"({'name': 'Hake',
        'features': 'Light', 'allergens_id': '8,4', 'allergens_desc': 'Nuts\u201A whole,Fish', 'pairings_id': '1,3',
        'price_number': 12, 'price_text': '12,00 €', 'price_halfration_number': 6.5, 'price_halfration_text': '6,50 €',
        'image': 'local/images/ct99/hake.jpg', 'description': 'Grilled',
        'menu_theme': 'public/img/menuthemes/ios/tq-public_menu_bkg_03.jpg'})"));
}

} // namespace
} // namespace tarvex
