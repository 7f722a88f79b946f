/*
 * Turns the records of an answer into the rows that a list of drinks shows. buildBeverageRows
 * makes one row per record and lets three helpers fill its texts, its price columns and its
 * pictures. What a field means, and where a wine's type stands, is read from the rules, whereas
 * the values come from the record itself. Prices are found by the stem of their key, and looks in
 * the table of ListItem.
 */
#include "controls/lists/BeverageRows.h"

#include "base/Json.h"
#include "base/Text.h"
#include "config/DbNames.h"
#include "config/Settings.h"
#include "display/PictureLoader.h"
#include "display/RichText.h"

namespace tarvex {

namespace {

using namespace CategoryId;
using namespace ListItem;

constexpr int vintageSmallerBy = 7;
constexpr int longestLine = 80;

// Records name their values by number: a descriptor whose "num" is 4 points to "field4" of the
// item. The vintage goes behind the name, and other values become lines in the order of the
// descriptors.
void fillTexts(BeverageRow& row, const QJsonObject& item, const QList<QJsonObject>& fields)
{
    row.name = RichText::filter(toText(item["name"]));
    const QString typeLine = toText(item["type"]);
    QStringList lines;
    if (!typeLine.isEmpty())
        lines << typeLine;

    for (const QJsonObject& descriptor : fields) {
        const QJsonValue value = item["field" + toText(descriptor["num"])];
        const QString field = toText(descriptor["field"]);
        // The type line stands in for country and type, so their fields are left out; without a
        // type line they get lines of their own.
        const bool isInTypeLine = !typeLine.isEmpty() && (field == DbNames::TBL_Country || field == DbNames::TBL_Type);
        if (!isTruthy(value) || isInTypeLine)
            continue;
        if (field == DbNames::FLD_Wine_Vintage) {
            // A name size of 30 gives a vintage of 23. From 8 downwards the vintage stays at 1.
            const int size = std::max(1, Settings::fontSizes.list["txtName"] - vintageSmallerBy);
            row.name += u' ' + RichText::sized(toText(value), size);
        } else {
            const QString label = isTruthy(descriptor["multi"]) ? toText(descriptor["label"]) + ": " : QString();
            lines << str_limit(label + toText(value), longestLine);
        }
    }

    // Each line is filtered by itself, so that a tag that one leaves open ends with it.
    row.infolist = "<ul>";
    for (const QString& line : std::as_const(lines))
        row.infolist += "<li>" + RichText::filter(line) + "</li>";
    row.infolist += "</ul>";
}

void fillPrices(BeverageRow& row, const QJsonObject& item, const BeverageRowRules& rules)
{
    // For the stem "price_glass" the keys are "price_glass_number" and "price_glass_text", and for
    // the second price "secprice_glass_number" and "secprice_glass_text". The number decides
    // whether there is a price; the text is what gets shown.
    const auto has = [&](const QString& stem) { return toNumber(item[stem + "_number"]) > 0; };
    const auto shown = [&](const QString& stem) {
        return has(stem) && !rules.hidePrices ? toText(item[stem + "_text"]) : QString();
    };
    const auto column = [&](const QString& icon, const QString& stem) {
        const QString price = shown(stem);
        return PriceColumn{price.isEmpty() ? QString() : icon, price, shown("sec" + stem)};
    };

    switch (rules.ctId) {
    case Wine:
        // In a glass list "price" is the glass price and the bottle has a key of its own;
        // otherwise it is the other way round.
        row.column1 = column(rules.glassList ? LIST_ICON_WINE_GLASS : LIST_ICON_WINE_BOTTLE, "price");
        row.column2 = rules.glassList ? column(LIST_ICON_WINE_BOTTLE, "price_bottle")
                                      : column(LIST_ICON_WINE_GLASS, "price_glass");
        row.column3 = column(LIST_ICON_SHOP, "price_shop");
        break;
    case Liquor:
        row.column1 = column(LIST_ICON_LIQUOR_GLASS, "price");
        row.column2 = column(LIST_ICON_LIQUOR_SHOT, "price_shot");
        // The third column holds one price: premium, when there is one, takes the place of the
        // bottle.
        row.column3 = has("price_premium") ? column(LIST_ICON_LIQUOR_PREMIUM, "price_premium")
                                           : column(LIST_ICON_LIQUOR_BOTTLE, "price_bottle");
        break;
    case Beer:
        row.column1 = column(LIST_ICON_BEER_BOTTLE, "price");
        break;
    case Water:
        row.column1 = column(LIST_ICON_WATER_BOTTLE, "price");
        break;
    case Cocktail:
        row.column1 = column(LIST_ICON_COCKTAIL, "price");
        break;
    case Coffee:
        row.column1 = column(LIST_ICON_COFFEE, "price");
        break;
    default:
        row.column1 = column({}, "price");
    }
}

const Kind* findKind(int category, int wineType)
{
    const Kind* kind = std::ranges::find_if(
        kinds, [&](const Kind& each) { return each.category == category && each.wineType == wineType; });
    return kind == std::end(kinds) ? nullptr : kind;
}

/// Null for a category that has no look of its own.
const Kind* kindOf(const QJsonObject& item, const BeverageRowRules& rules)
{
    if (rules.ctId != Wine)
        return findKind(rules.ctId, 0);
    const QJsonValue typenum = rules.listAnswer["typenum"];
    // With a "typenum" of 3 the type is in "field3_id" of the wine. A type that the table lacks
    // falls back on the default one.
    const Kind* kind =
        findKind(Wine, isTruthy(typenum) ? toInt(item["field" + toText(typenum) + "_id"]) : rules.typeId);
    return kind ? kind : findKind(Wine, Settings::defaultPlaceholderWineType);
}

void fillPictures(BeverageRow& row, const QJsonObject& item, const BeverageRowRules& rules)
{
    row.itemdetail = isTruthy(item["detail_list"]);
    row.image = answerPictureAddress(toText(item["image_tn"]));
    const Kind* kind = kindOf(item, rules);
    row.indicator_color = QColor::fromRgb(kind ? kind->indicatorColor : 0);
    if (kind)
        row.placeholder = QString(row.itemdetail ? LIST_ITEM_SQUARE_PLACEHOLDER : LIST_ITEM_PLACEHOLDER) + kind->name;
}

} // namespace

QList<BeverageRow> buildBeverageRows(const QJsonValue& items, const BeverageRowRules& rules)
{
    const QList<QJsonObject> fields = records(rules.listAnswer["fields"]);
    QList<BeverageRow> rows;
    for (const QJsonObject& item : records(items)) {
        BeverageRow& row = rows.emplace_back();
        row.id = toInt(item["id"]);
        fillTexts(row, item, fields);
        fillPrices(row, item, rules);
        fillPictures(row, item, rules);
    }
    return rows;
}

} // namespace tarvex
