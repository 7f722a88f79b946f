/*
 * Reads the field definitions of the request's category and turns what items store for them into
 * values for an answer. The type code decides the path: its features tell whether a value lies in
 * a column, in a look-up table or behind a relation table. Single values are joined to a query
 * that the caller owns, while multiple selections are read by a query of their own for a batch of
 * items.
 */
#include "offline/jsongen/Field.h"

#include <algorithm>

namespace tarvex {

using namespace DbNames;

// A code that is not listed, even one outside the enum, has no features, so its field is read
// straight from the column.
FieldFeatures getFieldFeatures(FieldType type)
{
    using enum FieldType;
    switch (type) {
    case Selection:
    case Picture:
    case Classification:
        return {.sel = true};
    case FixedSelection:
    case FixedChoice:
        return {.sel = true, .noct = true};
    case MultiSelection:
        return {.sel = true, .multisel = true};
    case FixedMultiSelection:
    case SharedMultiSelection:
        return {.sel = true, .multisel = true, .noct = true};
    default:
        return {};
    }
}

bool Field::isNumeric() const
{
    return type == FieldType::Integer || type == FieldType::Decimal || type == FieldType::AlcoholContent;
}

QString fieldKey(int num)
{
    return "field"_L1 + QString::number(num);
}

QList<Field> readFields(const JsonGen& gen, FieldOrder order)
{
    SelectQuery query(TBL_Field);
    query.addQueryCriteria(idColumnOf(TBL_Categ), gen.category.id);
    gen.db.addJoinTextTableTo(query, TBL_Field);
    if (order == FieldOrder::List) {
        // Read as numbers, 9 comes before 10; as texts, '10' would come first.
        query.orderBy(Sql::asNumber(query.column(FLD_Field_Public_List_Order)));
    } else {
        query.orderBy(Sql::asNumber(query.column(FLD_Field_Record_Tabs_Order)));
        query.orderBy(Sql::asNumber(query.column(FLD_Field_Record_Data_Order)));
    }
    query.orderBy(Sql::asInteger(query.column(FLD_Common_Id)));

    const int id = query.selectColumn(FLD_Common_Id);
    const int column = query.selectColumn(TBL_Field);
    const int type = query.selectColumn(FLD_Field_TypeCode);
    const int label = query.select(Sql::column(textTableOf(TBL_Field), textTableOf(TBL_Field)));
    const int dependsOn = query.selectColumn(idColumnOf(TBL_Field) + FLD_Field_Depend_Suff);
    const int listOrder = query.selectColumn(FLD_Field_Public_List_Order);
    const int tabOrder = query.selectColumn(FLD_Field_Record_Tabs_Order);

    QList<Field> fields;
    gen.db.forEachRow(query, [&](const DbRow& row) {
        fields << Field{.id = toInt(row[id]),
                        .column = toText(row[column]),
                        .type = FieldType{toInt(row[type])},
                        .label = row[label],
                        .dependsOn = toInt(row[dependsOn]),
                        .listOrder = std::max(toInt(row[listOrder]), 0),
                        .isTab = toInt(row[tabOrder]) > 0};
    });
    return fields;
}

// This adds joins to the given query, so the returned expression is valid only there. A column
// that refers to a look-up table differs from its name() and yields the looked-up name.
QString joinFieldValue(const JsonGen& gen, SelectQuery& items, const Field& field)
{
    const bool refersToLookup = field.name() != field.column;
    return refersToLookup ? gen.db.joinLookupName(items, field.name()) : gen.db.joinItemColumn(items, field.column);
}

QJsonValue typedFieldValue(const JsonGen& gen, const Field& field, const QJsonValue& stored)
{
    if (!field.isNumeric())
        return stored;
    // Keeps a missing value apart from a zero: in an integer field '' gives null, but '0' gives 0.
    if (stored.isNull() || stored == ""_L1)
        return {};
    if (field.type == FieldType::Integer)
        return toInt(stored);
    const double number = decimalval(stored);
    return field.type == FieldType::Decimal ? QJsonValue(number) : gen.settings.graduationFormat(number);
}

void addLookupCategoryCriteria(const JsonGen& gen, SelectQuery& query, const Field& field)
{
    // The condition names the look-up table, so the query must select from it or have joined it.
    if (!gen.category.isMenu() && !field.features().noct)
        query.addCondition(Sql::equals(Sql::column(field.name(), idColumnOf(TBL_Categ)), gen.category.id));
}

QString ChosenValues::joinedIds() const
{
    return commaSeparated(ids);
}

QString ChosenValues::joinedTexts() const
{
    // Removing the empty texts breaks their pairing with the ids, hence the copy. "Merlot", "" and
    // "Syrah" give "Merlot, Syrah".
    QStringList named = texts;
    named.removeAll(QString());
    return named.join(", "_L1);
}

ChosenValues ChosenValues::withBaseLanguage(const JsonGen& gen, const Field& field) const
{
    ChosenValues filled = *this;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (texts[i].isEmpty())
            filled.texts[i] = toText(gen.db.getBaseLanguageString(field.name(), ids[i]));
    }
    return filled;
}

QHash<int, ChosenValues> readChosenValues(const JsonGen& gen, const Field& field, const QList<int>& itemIds)
{
    const QString itemColumn = idColumnOf(gen.category.table);
    SelectQuery query(relationTableOf(gen.category.table, field.name()));
    query.addQueryCriteriaIn(itemColumn, itemIds);
    // Joins the look-up table, which the next select and the category condition refer to.
    const int text = query.select(gen.db.joinLookupName(query, field.name()));
    const int id = query.select(Sql::column(field.name(), FLD_Common_Id));
    const int item = query.selectColumn(itemColumn);
    addLookupCategoryCriteria(gen, query, field);
    query.orderBy(Sql::asInteger(query.column(FLD_Common_Id)));

    QHash<int, ChosenValues> valuesByItem;
    gen.db.forEachRow(query, [&](const DbRow& row) {
        // The outer join leaves the id null when the chosen row does not exist. The return must
        // come before the hash is indexed, since indexing would create an entry for an item
        // without values.
        if (row[id].isNull())
            return;
        ChosenValues& values = valuesByItem[toInt(row[item])];
        values.ids << toInt(row[id]);
        values.texts << toText(row[text]);
    });
    return valuesByItem;
}

} // namespace tarvex
