/*
 * Checks how a JSON item and a set of category rules become a display row: name, info lines, price
 * columns, placeholder and colour. The tests change the fixture's rules, and rowOf reads them when
 * it wraps an item in an array and takes the first row built. For prices, the three columns are
 * flattened into one string to compare.
 */
#include "controls/lists/BeverageRows.h"

#include "config/Settings.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace tarvex {

namespace {

class BeverageRows : public testing::Test {
protected:
    // Font sizes are shared settings, so they are cleared before each test; a size left behind
    // could change the 15px expected for the vintage.
    void SetUp() override { Settings::fontSizes = {}; }

    BeverageRow rowOf(const QJsonObject& item) const { return buildBeverageRows(QJsonArray{item}, rules).value(0); }

    BeverageRowRules rules{.ctId = 1};
};

/// Every price, with its own name as its text.
QJsonObject pricedItem()
{
    QJsonObject item;
    for (const QString kind : {"", "_bottle", "_glass", "_shop", "_shot", "_premium"}) {
        for (const QString currency : {"price", "secprice"}) {
            item[currency + kind + "_number"] = "5.5";
            item[currency + kind + "_text"] = currency + kind;
        }
    }
    return item;
}

// Joins icon, price and secprice with spaces, without the listIcon prefix, and puts a bar between
// columns. An empty column leaves nothing between its bars.
QString pricesOf(const BeverageRow& row)
{
    QStringList columns;
    for (const PriceColumn& column : {row.column1, row.column2, row.column3})
        columns << QStringList{column.icon, column.price, column.secprice}.join(u' ').remove("listIcon").trimmed();
    return columns.join(u'|');
}

} // namespace

TEST_F(BeverageRows, FieldsBecomeLinesButForTheVintageAndWhatTheTypeLineSays)
{
    rules.listAnswer["fields"] =
        QJsonArray{QJsonObject{{"num", 1}, {"field", "pais"}}, QJsonObject{{"num", "2"}, {"field", "anada"}},
                   QJsonObject{{"num", 3}, {"field", "uva"}, {"label", "Grapes"}, {"multi", true}},
                   QJsonObject{{"num", 4}, {"field", "crianza"}}, QJsonObject{{"num", 5}, {"field", "nota"}}};
    // The num of a field leads to the item's key, so num 2 reads field2. The 0 in field4 and the
    // absent field5 give no line.
    QJsonObject item{
        {"name", "Mirlo"}, {"field1", "Spain"}, {"field2", 2019}, {"field3", "Mencía, Godello"}, {"field4", 0}};

    EXPECT_EQ(rowOf(item).name, "Mirlo <span style=\"font-size:15px;\">2019</span>");
    EXPECT_EQ(rowOf(item).infolist, "<ul><li>Spain</li><li>Grapes: Mencía, Godello</li></ul>");

    // The type now names Spain, so field1 loses its own line. The 120 characters of field5 are cut
    // to 75 plus three dots: 19 times four is 76, less the trailing space.
    item["type"] = "Red from Spain";
    item["field3"] = QJsonValue();
    item["field5"] = QString("oak ").repeated(30);
    EXPECT_EQ(rowOf(item).infolist,
              "<ul><li>Red from Spain</li><li>" + QString("oak ").repeated(19).trimmed() + "...</li></ul>");
}

TEST_F(BeverageRows, MarkupInAnAnswerLoadsNothingAndStaysWithinItsLine)
{
    rules.listAnswer["fields"] = QJsonArray{QJsonObject{{"num", 1}}};
    // Closing tags kept from the type would end the list early. They are dropped, and the open b
    // is closed within its own line.
    const BeverageRow row =
        rowOf({{"name", "R & D <img src='file:///x'><3"}, {"type", "<b>Red</li></ul>"}, {"field1", "Dry"}});
    EXPECT_EQ(row.name, "R &amp; D &lt;3");
    EXPECT_EQ(row.infolist, "<ul><li><b>Red</b></li><li>Dry</li></ul>");
}

TEST_F(BeverageRows, TheCategoryPicksThePriceColumns)
{
    const struct {
        BeverageRowRules rules;
        QString zeroed;
        QString expected;
    } cases[] = {
        {{.ctId = 1}, "price_shop", "WineBottle price secprice|WineGlass price_glass secprice_glass|secprice_shop"},
        {{.ctId = 1, .glassList = true},
         "secprice",
         "WineGlass price|WineBottle price_bottle secprice_bottle|Shop price_shop secprice_shop"},
        {{.ctId = 2},
         "",
         "LiquorGlass price secprice|LiquorShot price_shot secprice_shot|LiquorPremium price_premium secprice_premium"},
        {{.ctId = 2},
         "price_premium",
         "LiquorGlass price secprice|LiquorShot price_shot secprice_shot|LiquorBottle price_bottle secprice_bottle"},
        {{.ctId = 5}, "", "Cocktail price secprice||"},
        {{.ctId = 7}, "", "price secprice||"},
        {{.ctId = 1, .hidePrices = true}, "", "||"},
    };
    for (const auto& each : cases) {
        rules = each.rules;
        QJsonObject item = pricedItem();
        // An empty zeroed writes the key _number, which no price uses, so all prices stay. With
        // price_premium at 0 the third liquor column turns to the bottle, though secprice_premium
        // is still set.
        item[each.zeroed + "_number"] = 0;
        EXPECT_EQ(pricesOf(rowOf(item)), each.expected);
    }
}

TEST_F(BeverageRows, AWinesTypePicksItsPlaceholderAndColour)
{
    const auto lookOf = [this](const QJsonObject& item) {
        return rowOf(item).placeholder + rowOf(item).indicator_color.name();
    };
    rules.typeId = 3;
    EXPECT_EQ(lookOf({{"field2_id", 69}}), "listItemPlaceholder1-3#b15170");
    // With typenum 2 the type is read from field2_id, as a number or a string; before that, the
    // placeholder came from typeId.
    rules.listAnswer["typenum"] = 2;
    EXPECT_EQ(lookOf({{"field2_id", "69"}, {"detail_list", true}}), "listItemSquarePlaceholder1-69#380f3c");
    EXPECT_EQ(lookOf({{"field2_id", 7}}), "listItemPlaceholder1-6#a60830");
    rules.ctId = 4;
    EXPECT_EQ(lookOf({{"field2_id", 1}}), "listItemPlaceholder4#2f8baa");
    rules.ctId = 9;
    // A QColor that was never set also gives #000000 as its name.
    EXPECT_EQ(lookOf({}), "#000000");
}

} // namespace tarvex
