/*
 * Reads a list as short entries of id, name and price, and works out the price range and the
 * initials from them. readListEntries leaves the list's conditions, the filter choices and the
 * order to the database, then narrows the entries in memory by price and first letters. These
 * later steps only drop entries or fill in names, so the database's order lasts to the end.
 */
#include "offline/jsongen/ListEntries.h"

#include <algorithm>

namespace tarvex {

using namespace DbNames;

namespace {

double priceBound(const QString& text)
{
    // Text that is no number counts as 0, and so does a negative number.
    return is_numeric(text) ? std::max(floatval(text), 0.0) : 0;
}

// Adds the sort keys from the most to the least important. The id comes last and settles ties, so
// that items equal in all else keep the same order from one answer to the next.
void addListOrder(const ListRequest& list, SelectQuery& items, const QString& name)
{
    const JsonGen& gen = list.gen;
    if (list.highlightsOnly)
        gen.orderByType(items, list.category.typeTable());
    items.orderBy(Sql::orderNullAtTheEnd(items.column(FLD_Common_Order)));
    // A search by initial leaves the price out and goes by name right after the stored order.
    if (gen.settings.isOn("OrderByPrice") && !gen.request.contains("initial"))
        items.orderBy(Sql::asNumber(items.column(FLD_Common_Price)));
    items.orderBy(name);
    if (list.category.id == CategoryId::Wine)
        items.orderBy(Sql::asNumber(items.column(FLD_Wine_Vintage)));
    items.orderBy(Sql::asInteger(items.column(FLD_Common_Id)));
}

} // namespace

std::optional<PriceRange> requestedPriceRange(const FormFields& request)
{
    const PriceRange range{priceBound(request.value("price_from")), priceBound(request.value("price_to"))};
    // Bounds that make up a default range count as no request, and the caller then filters
    // nothing.
    return range == PriceRange() ? std::nullopt : std::optional(range);
}

QList<ListEntry> readListEntries(const ListRequest& list, const FilterFields& filters)
{
    if (list.listFields.isEmpty())
        return {};
    const JsonGen& gen = list.gen;
    SelectQuery query = list.listedItems();
    filters.addChoiceCriteria(query);
    const QString nameExpression = joinFieldValue(gen, query, list.listFields.first());
    addListOrder(list, query, nameExpression);
    const int id = query.selectColumn(FLD_Common_Id);
    const int name = query.select(nameExpression);
    const int price = query.selectColumn(list.listPriceColumn());

    QList<ListEntry> entries;
    // An item is read twice when the copy holds two translations of it into one language.
    QSet<int> seen;
    gen.db.forEachRow(query, [&](const DbRow& row) {
        const int itemId = toInt(row[id]);
        if (seen.contains(itemId))
            return;
        seen << itemId;
        entries << ListEntry{itemId, row[name], gen.settings.shownPrice(row[price])};
    });

    // Prices and letters are matched here, by the rules that filter a list on the device.
    if (const auto range = requestedPriceRange(gen.request))
        entries.removeIf([&](const ListEntry& entry) { return !range->contains(entry.price); });
    // Names are completed before letters are matched, or an item without a translation could not
    // be found by its base language name. The price filter comes first and spares the lookup for
    // entries that it drops.
    for (ListEntry& entry : entries) {
        if (toText(entry.name).isEmpty())
            entry.name = gen.baseLanguageName(entry.id);
    }
    if (const QString letters = gen.request.value("initial"); !letters.isEmpty())
        entries.removeIf([&](const ListEntry& entry) { return !beginsWithLetters(toText(entry.name), letters); });
    return entries;
}

QJsonObject priceRangeOf(ListEntries entries)
{
    double lowest = 0;
    double highest = 0;
    for (const ListEntry& entry : entries) {
        highest = std::max(highest, entry.price);
        // A price of 0 does not count as the lowest: 0, 12 and 8 give min 8 and max 12. Without
        // entries both stay 0.
        if (entry.price != 0 && (lowest == 0 || entry.price < lowest))
            lowest = entry.price;
    }
    return {{"max", highest}, {"min", lowest}};
}

QString initialsOf(ListEntries entries, InitialsOrder order)
{
    // Thousands of names begin in a few hundred ways. Three characters hold a letter with its combining accents.
    QStringList beginnings;
    QSet<QString> seen;
    for (const ListEntry& entry : entries) {
        const QString beginning = toText(entry.name).trimmed().left(3);
        if (!seen.contains(beginning)) {
            seen << beginning;
            beginnings << beginning;
        }
    }
    if (order == InitialsOrder::ByName)
        beginnings.sort();

    QString initials;
    for (const QString& beginning : std::as_const(beginnings)) {
        // An initial that is already there is skipped, so B, B and C give "BC".
        if (const QString initial = initialOf(beginning); !initials.contains(initial))
            initials += initial;
    }
    return initials;
}

} // namespace tarvex
