/*
 * Turns a list request into flags, fields and the query for its items. The constructor reads the
 * flags and sorts the category's fields into list, price and date fields, and the other methods
 * decide from these. listedItems starts from the query of availableItems and narrows it by
 * country, type, price and tag.
 */
#include "offline/jsongen/ListRequest.h"

#include <algorithm>

namespace tarvex {

using namespace DbNames;

// Members are set in the order of their declaration, so category has to stay declared before
// hidePrice and showAltLangButton, which read it.
ListRequest::ListRequest(const JsonGen& gen)
    : gen(gen)
    , category(gen.category)
    , highlightsOnly(gen.flag("hl"))
    , byTheGlass(gen.flag("gl"))
    , pairing(gen.request.value("pairing"))
    , hidePrice(gen.settings.isYes("HidePrice") || (!category.isMenu() && gen.tagHidesPrices()))
    , showAltLangButton(category.isMenu() && gen.langId != gen.db.baseLanguage()
                        && boolval(gen.settings.getCustomSetting("ShowAltLanguageButton")))
    , categoryFields(readFields(gen, FieldOrder::List))
{
    for (const Field& field : std::as_const(categoryFields)) {
        if (field.listOrder == 0)
            continue;
        // A price field is also kept in listFields and takes up a number there, while a date field
        // does not: name, date, price and type give the list name, price, type, with type at 2. Of
        // several price or date fields, the last one is kept.
        if (field.type == FieldType::Price)
            priceField = field;
        if (field.type == FieldType::Date)
            dateField = field;
        else
            listFields << field;
    }
}

SelectQuery ListRequest::availableItems() const
{
    SelectQuery items = category.activeItems();
    if (highlightsOnly)
        items.addQueryCriteria(FLD_Common_Highlight, 1);
    if (category.countsStock() && gen.settings.isYes("EnableStockTablet"))
        category.addStockCriteria(items);
    return items;
}

SelectQuery ListRequest::listedItems() const
{
    SelectQuery items = availableItems();
    if (gen.request.contains("country"))
        items.addQueryCriteria(idColumnOf(TBL_Country), toInt(gen.request.value("country")));
    if (gen.request.contains("type") && !highlightsOnly)
        items.addQueryCriteria(idColumnOf(category.typeTable()), toInt(gen.request.value("type")));

    // A list by the glass asks for a glass price whatever the settings say. HideItemsWithoutPrices
    // leaves pairings and lists with hidden prices alone.
    if (byTheGlass) {
        items.addCondition(Sql::isPositive(items.column(FLD_Common_Price_Glass)));
    } else if (pairing.isEmpty() && !hidePrice && category.type == CategoryType::Wines
               && gen.settings.isOn("HideItemsWithoutPrices")) {
        items.addCondition(Sql::isPositive(items.column(FLD_Common_Price)));
    }

    if (!category.isMenu() && gen.settings.isYes("EnableTags"))
        addTagCriteria(items);
    return items;
}

void ListRequest::addTagCriteria(SelectQuery& items) const
{
    // A requested tag takes the place of the rule below, so items kept out of the ordinary lists
    // can still be found under their tag.
    if (const int tag = gen.tagId(); tag > 0) {
        items.addMultiFieldCriteria(TBL_Tag, {tag});
        return;
    }
    // An item is kept out of the ordinary lists only when all its tags say so.
    SelectQuery keptOut(relationTableOf(category.table, TBL_Tag));
    const QString item = Sql::asInteger(keptOut.column(idColumnOf(category.table)));
    keptOut.select(item);
    // In SQL, a single null in the list would keep NOT IN from being true for any item.
    keptOut.addCondition(item + " NOT NULL");
    keptOut.addJoinFieldDataTable(TBL_Tag);
    // The minimum is 1 only if each tag has the flag: 1 and 0 give 0 and the item stays listed, 1
    // and 1 give 1 and it is kept out. An item without tags has no row here and stays listed.
    keptOut.groupBy(item, u"min(%1 IS 1)"_s.arg(Sql::asInteger(Sql::column(TBL_Tag, FLD_Tag_OutOfList))));
    items.addQueryCriteriaNotIn(FLD_Common_Id, keptOut);
}

bool ListRequest::crossesTypes() const
{
    return highlightsOnly || gen.flag("allcountries") || !pairing.isEmpty() || gen.tagId() > 0;
}

bool ListRequest::appendsCountry() const
{
    return crossesTypes() && !gen.request.contains("country") && category.hasCountries();
}

bool ListRequest::appendsType() const
{
    return crossesTypes() && !gen.request.contains("type") && !hasSelectionField(category.typeTable());
}

bool ListRequest::hasSelectionField(const QString& table) const
{
    return std::ranges::any_of(listFields, [&](const Field& field) {
        return field.column == idColumnOf(table) && !field.features().multisel;
    });
}

QString ListRequest::listPriceColumn() const
{
    if (byTheGlass)
        return FLD_Common_Price_Glass;
    return priceField ? priceField->column : FLD_Common_Price;
}

} // namespace tarvex
