/*
 * Builds the nested choices of one drinks category from its offered items. The constructor reads
 * sorted leaves, one for each combination of type, country, highlight and glass mark, and the tag
 * uses if tags are on. toJson() then groups the leaves level by level as the shape asks. A node
 * has a mark when some leaf below it does, and it finds its tags by type or country id. The order
 * comes from the queries; later code only moves items without a type to the end of the plain list.
 */
#include "offline/jsongen/CategoryTree.h"

#include "offline/jsongen/GroupBy.h"

#include <algorithm>

namespace tarvex {

using namespace DbNames;

namespace {

template <typename Leaf>
bool anyLeaf(const QList<Leaf>& leaves, bool Leaf::*mark)
{
    return std::ranges::any_of(leaves, mark);
}

} // namespace

// The queries run while the members are initialised, in the order of their declaration.
// readLeaves() depends on m_shape and m_withGlass, so both must stay declared before m_leaves, and
// m_withTags before m_tags.
CategoryTree::CategoryTree(const JsonGen& gen, const Category& category, Shape shape)
    : m_gen(gen)
    , m_category(category)
    , m_shape(shape)
    , m_withGlass(category.type == CategoryType::Wines && gen.settings.isOn("EnableInitialGlassOption"))
    , m_withTags(gen.settings.isYes("EnableTags"))
    , m_leaves(readLeaves())
    , m_tags(m_withTags ? readTags() : QList<TagUse>())
{}

/// Selects the types of the items that a guest can be shown and, where the shape has countries, those too.
SelectQuery CategoryTree::offeredItems() const
{
    const CustomSettings& settings = m_gen.settings;
    SelectQuery items = m_category.activeItems();
    if (m_category.type == CategoryType::Wines && !settings.isYes("HidePrice")
        && settings.isOn("HideItemsWithoutPrices")) {
        // A null or empty price compares as NULL, which is not true, so one positive price is
        // enough. Price '' with glass price '4,5' becomes NULL OR 4.5 > 0 and the wine stays; two
        // empty prices drop it.
        items.addCondition(Sql::isPositive(items.column(FLD_Common_Price)) + " OR "
                           + Sql::isPositive(items.column(FLD_Common_Price_Glass)));
    }
    if (m_category.countsStock() && settings.isOn("EnableStockTablet"))
        m_category.addStockCriteria(items);

    items.distinct();
    items.selectColumn(idColumnOf(TBL_Type));
    // The NULL keeps the column in place for the outer query of readTags() and stops countries
    // from splitting the rows: one type from ten countries remains one combination.
    items.selectAs(m_shape == Shape::Types ? "NULL" : items.column(idColumnOf(TBL_Country)), idColumnOf(TBL_Country));
    return items;
}

CategoryTree::Leaves CategoryTree::readLeaves() const
{
    // Thousands of items boil down to a few combinations, and only those are joined to their names and sorted.
    SelectQuery items = offeredItems();
    items.selectColumn(FLD_Common_Highlight);
    // From here on the column holds a flag under the price's name. Wines at 5 and at 7 a glass
    // both give 1 and fall together, where the raw prices would make a row each.
    items.selectAs(m_withGlass ? Sql::isPositive(items.column(FLD_Common_Price_Glass)) : "0", FLD_Common_Price_Glass);
    SelectQuery query = SelectQuery::over(items);

    QString continentCode = "NULL";
    QString countryId = "NULL";
    QString countryName = "NULL";
    const auto orderByCountry = [&] {
        countryName = m_gen.db.joinLookupName(query, TBL_Country);
        countryId = Sql::asInteger(Sql::column(TBL_Country, FLD_Common_Id));
        continentCode = Sql::asInteger(Sql::column(TBL_Country, FLD_Country_ContinentCode));
        for (const QString& term : {continentCode, countryName, countryId})
            query.orderBy(term);
    };
    if (m_shape == Shape::CountryFirst)
        orderByCountry();
    // The place of this call decides the nesting, because terms added earlier sort first: the
    // country terms precede it in one shape and follow it in the other. The selects below name the
    // type table and need this call before them.
    const int typeName = query.select(m_gen.orderByType(query, TBL_Type));
    if (m_shape == Shape::TypeFirst)
        orderByCountry();

    const int continent = query.select(continentCode);
    const int country = query.select(countryId);
    const int name = query.select(countryName);
    const int type = query.select(Sql::column(TBL_Type, FLD_Common_Id));
    const int order = query.select(Sql::asNumber(Sql::column(TBL_Type, FLD_Common_Order)));
    const int highlighted = query.selectColumn(FLD_Common_Highlight);
    const int byTheGlass = query.selectColumn(FLD_Common_Price_Glass);

    Leaves leaves;
    m_gen.db.forEachRow(query, [&](const DbRow& row) {
        leaves << Leaf{.continent = toInt(row[continent]),
                       .country = toInt(row[country]),
                       .countryName = row[name],
                       .type = toInt(row[type]),
                       .typeName = row[typeName],
                       .typeOrder = row[order].isNull() ? QJsonValue() : toInt(row[order]),
                       .highlighted = boolval(row[highlighted]),
                       .byTheGlass = boolval(row[byTheGlass])};
    });
    return leaves;
}

// Like readLeaves(), this reduces the items to distinct combinations before it adds names and
// sorts. The relation is an outer join, so an item without tags has a row with a null tag until
// the condition on tagOfItem removes it.
QList<CategoryTree::TagUse> CategoryTree::readTags() const
{
    const QString relation = relationTableOf(m_category.table, TBL_Tag);
    SelectQuery items = offeredItems();
    items.addJoinTable(relation, refersTo(Sql::column(relation, idColumnOf(m_category.table)), m_category.table));
    const QString tagOfItem = Sql::column(relation, idColumnOf(TBL_Tag));
    // Besides its meaning, the condition lets SQLite begin from the relation, whose references no index can serve
    // while they are read as numbers.
    items.addCondition(Sql::asInteger(tagOfItem) + " > 0");
    items.select(tagOfItem);

    SelectQuery query = SelectQuery::over(items);
    query.addJoinFieldDataTable(TBL_Tag);
    m_gen.db.addJoinTextTableTo(query, TBL_Tag);
    const QString tagId = Sql::asInteger(Sql::column(TBL_Tag, FLD_Common_Id));
    const QString tagName = Sql::column(textTableOf(TBL_Tag), textTableOf(TBL_Tag));
    query.addCondition(tagId + " > 0");
    // IS NOT keeps a tag whose hidden mark is null. With <> the comparison would itself be null
    // and the tag would disappear.
    query.addCondition(Sql::asInteger(Sql::column(TBL_Tag, FLD_Tag_Hidden)) + " IS NOT 1");
    m_gen.orderByType(query, TBL_Type);
    query.orderBy(tagName);
    query.orderBy(tagId);

    const int id = query.select(tagId);
    const int country = query.selectColumn(idColumnOf(TBL_Country));
    const int type = query.select(Sql::column(TBL_Type, FLD_Common_Id));
    const int name = query.select(tagName);
    const int icon = query.select(Sql::column(TBL_Tag, FLD_Tag_Icon));

    QList<TagUse> uses;
    m_gen.db.forEachRow(query, [&](const DbRow& row) {
        uses << TagUse{toInt(row[id]), toInt(row[country]), toInt(row[type]), row[name], std::max(toInt(row[icon]), 0)};
    });
    return uses;
}

QJsonObject CategoryTree::toJson() const
{
    const bool highlighted = anyLeaf(m_leaves, &Leaf::highlighted);
    QJsonObject entry{{"ct_opt", anyLeaf(m_leaves, &Leaf::byTheGlass)},
                      {"highlights", highlighted && m_gen.settings.isOn("EnableInitialHighlights")}};
    if (m_shape != Shape::CountryFirst && highlighted && m_gen.settings.isOn("EnableCountryHighlights"))
        entry["highlights_option"] = true;

    switch (m_shape) {
    case Shape::Types:
        entry["items"] = plainTypes();
        if (m_withTags)
            entry["tags"] = tags([](const TagUse&) { return true; });
        break;
    case Shape::CountryFirst:
        entry["items"] = continents(m_leaves);
        if (hasHighlightInGlassCountry())
            entry["highlights_glass"] = true;
        break;
    case Shape::TypeFirst:
        entry["items"] = typesWithContinents();
        entry["typefirst"] = true;
        break;
    }
    return entry;
}

QJsonArray CategoryTree::plainTypes() const
{
    // The items without a type come last, and are no choice when they are all there is.
    Leaves leaves = m_leaves;
    // The returned range begins at the first leaf without a type. Types 0, 3, 0, 5 become 3, 5, 0,
    // 0 with the range at index 2, so the list is built. With 0, 0 or no leaves it begins at the
    // front and nothing is offered.
    if (std::ranges::stable_partition(leaves, &Leaf::type).begin() == leaves.begin())
        return {};

    QJsonArray entries;
    for (const Leaves& ofType : groupBy(leaves, &Leaf::type))
        entries << type(ofType);
    return entries;
}

QJsonArray CategoryTree::typesWithContinents() const
{
    QJsonArray entries;
    for (const Leaves& ofType : groupBy(m_leaves, &Leaf::type)) {
        QJsonObject entry = type(ofType);
        entry["tags"] = tags([&](const TagUse& use) { return use.type == ofType.first().type; });
        entry["items"] = continents(ofType);
        entries << entry;
    }
    return entries;
}

QJsonArray CategoryTree::continents(const Leaves& leaves) const
{
    QJsonArray entries;
    for (const Leaves& ofContinent : groupBy(leaves, &Leaf::continent)) {
        QJsonArray countries;
        for (const Leaves& ofCountry : groupBy(ofContinent, &Leaf::country))
            countries << country(ofCountry);
        const int code = ofContinent.first().continent;
        // The code also ends the key of the text: 3 asks for PUB_Continent3. Countries without a
        // continent gather under 0.
        entries << QJsonObject{
            {"id", code}, {"text", m_gen.texts.loc("PUB_Continent" + QString::number(code))}, {"items", countries}};
    }
    return entries;
}

QJsonObject CategoryTree::country(const Leaves& leaves) const
{
    const Leaf& first = leaves.first();
    QJsonObject entry{{"id", first.country}, {"text", first.countryName}};
    if (m_withGlass)
        entry["glass"] = anyLeaf(leaves, &Leaf::byTheGlass);
    // Types are nested only where countries are the outer level. In the other shape
    // typesWithContinents() has already split the leaves, so those passed here share one type.
    if (m_shape == Shape::CountryFirst) {
        QJsonArray types;
        for (const Leaves& ofType : groupBy(leaves, &Leaf::type))
            types << type(ofType);
        entry["items"] = types;
        entry["tags"] = tags([&](const TagUse& use) { return use.country == first.country; });
        entry["highlights"] = anyLeaf(leaves, &Leaf::highlighted) && m_gen.settings.isOn("EnableCountryHighlights");
    }
    return entry;
}

// The leaves must agree in their type, as id and name come from the first. The glass mark speaks
// only for the leaves passed in: below a country, for that country's items of the type.
QJsonObject CategoryTree::type(const Leaves& leaves) const
{
    const Leaf& first = leaves.first();
    QJsonObject entry{{"id", first.type}, {"text", m_gen.orBaseLanguage(first.typeName, TBL_Type, first.type)}};
    if (m_withGlass)
        entry["glass"] = anyLeaf(leaves, &Leaf::byTheGlass);
    if (m_shape == Shape::CountryFirst)
        entry["order"] = first.typeOrder;
    return entry;
}

// A tag has a use for each type and country in which it occurs, and only the first accepted one
// makes an entry. Tag 4 on types 2 and 5 is two uses, but one entry when all uses are accepted.
QJsonArray CategoryTree::tags(const std::function<bool(const TagUse&)>& belongs) const
{
    QJsonArray entries;
    QSet<int> listed;
    for (const TagUse& use : m_tags) {
        if (!belongs(use) || listed.contains(use.id))
            continue;
        listed << use.id;
        entries << QJsonObject{
            {"id", use.id}, {"text", m_gen.orBaseLanguage(use.name, TBL_Tag, use.id)}, {"icon", use.icon}};
    }
    return entries;
}

// The two marks may come from different leaves: one highlighted bottle and another wine by the
// glass are enough for a country.
bool CategoryTree::hasHighlightInGlassCountry() const
{
    return std::ranges::any_of(groupBy(m_leaves, &Leaf::country), [](const Leaves& ofCountry) {
        return anyLeaf(ofCountry, &Leaf::highlighted) && anyLeaf(ofCountry, &Leaf::byTheGlass);
    });
}

} // namespace tarvex
