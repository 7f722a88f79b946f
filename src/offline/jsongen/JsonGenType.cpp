/*
 * Answers with the active categories in their stored order, each with what it holds: a
 * CategoryTree, or for a menu just the number of active dishes. jsonGenType reads the rows, has
 * categoryContent start each entry and then adds the category's own keys. treeShapeOf picks the
 * shape of the tree from the category, the settings and the request.
 */
#include "offline/jsongen/CategoryTree.h"
#include "offline/jsongen/Generators.h"

namespace tarvex {

using namespace DbNames;

namespace {

CategoryTree::Shape treeShapeOf(const JsonGen& gen, const Category& category)
{
    if (category.type == CategoryType::UnitsWithoutMap)
        return CategoryTree::Shape::Types;

    // Liquor, water and coffee can turn type first whatever the settings, wine and beer only while
    // their own setting is off. With a filled "invct" and CountrySelFirst_Beer on, beer is missing
    // from this list and stays CountryFirst.
    QList<int> typeFirst{CategoryId::Liquor, CategoryId::Water, CategoryId::Coffee};
    if (!gen.settings.isOn("CountrySelFirst_Wine"))
        typeFirst << CategoryId::Wine;
    if (!gen.settings.isOn("CountrySelFirst_Beer"))
        typeFirst << CategoryId::Beer;
    const bool inverted = !gen.request.value("invct").isEmpty() && typeFirst.contains(category.id);
    return inverted ? CategoryTree::Shape::TypeFirst : CategoryTree::Shape::CountryFirst;
}

QJsonObject categoryContent(const JsonGen& gen, const Category& category)
{
    if (!category.isMenu())
        return CategoryTree(gen, category, treeShapeOf(gen, category)).toJson();

    SelectQuery dishes = category.activeItems();
    const int count = dishes.select("count(*)");
    return {{"count", gen.db.getQuerySingleRow(dishes).value(count)}};
}

} // namespace

QJsonObject jsonGenType(const JsonGen& gen)
{
    SelectQuery query(TBL_Categ);
    query.distinct();
    query.addQueryCriteria(FLD_Common_Active, 1);
    gen.db.addJoinTextTableTo(query, TBL_Categ);
    query.orderBy(Sql::asNumber(query.column(FLD_Common_Order)));
    const int id = query.selectColumn(FLD_Common_Id);
    const int name = query.select(Sql::column(textTableOf(TBL_Categ), textTableOf(TBL_Categ)));
    const int map = query.selectColumn(FLD_Categ_Map);

    QJsonArray categories;
    for (const DbRow& row : gen.db.getQueryRows(query)) {
        const Category category = gen.readCategory(toInt(row[id]));
        QJsonObject entry = categoryContent(gen, category);
        // These keys go into the object that categoryContent returned, so a key of the same name
        // in it would be replaced.
        entry["id"] = category.id;
        entry["text"] = row[name];
        entry["mapdisabled"] = !boolval(row[map]);
        entry["ct_typecode"] = static_cast<int>(category.type);
        categories << entry;
    }
    return {{"type", categories},
            {"mapdisabled", !gen.settings.isOn("EnableMap")},
            {"uistrings", QJsonObject()},
            {"fonts", gen.db.getFontSizes("type")}};
}

} // namespace tarvex
