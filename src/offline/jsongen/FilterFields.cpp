/*
 * Builds the filters a guest can set on an item list and turns the choices in a request into query
 * conditions. The constructor collects the list fields, numbered by position, and may then append
 * country and type. Options of a selection carry the ids of look-up rows; other values get ids by
 * their place in a sorted list, and m_optionIds remembers these. toJson() hands the ids out, and
 * addChoiceCriteria() maps the ids of a request back to look-up rows or to the stored values
 * behind an option.
 */
#include "offline/jsongen/FilterFields.h"

#include "base/Text.h"

#include <algorithm>

namespace tarvex {

using namespace DbNames;

namespace {

/// Values that a guest cannot tell apart read the same. No trimmed text reads like the blank that stands for null.
QString readingOf(const QJsonValue& value)
{
    // An é kept as one character and one kept as e with a combining accent give the same reading.
    return value.isNull() ? u" "_s : toText(value).trimmed().normalized(QString::NormalizationForm_C);
}

} // namespace

FilterFields::FilterFields(const ListRequest& list)
    : m_list(list)
    , m_gen(list.gen)
{
    if (list.listFields.isEmpty())
        return;
    for (int num = 1; num < list.listFields.size(); ++num)
        addListField(num);

    if (list.appendsCountry()) {
        SelectQuery items = list.availableItems();
        if (const int type = toInt(m_gen.request.value("type")); type != 0 && m_gen.flag("allcountries"))
            items.addQueryCriteria(idColumnOf(TBL_Type), type);
        m_countryNum = appendTableFieldInfo(TBL_Country, items);
    }
    if (list.appendsType())
        m_typeNum = appendTableFieldInfo(list.category.typeTable(), list.availableItems());
}

void FilterFields::addListField(int num)
{
    const Field& field = m_list.listFields[num];
    if (field.type == FieldType::Picture || field.type == FieldType::Price)
        return;
    if (!isTruthy(field.label) && !m_list.category.isMenu())
        return;
    // This and the pairing mark are recorded before the options are known, so they are set even if
    // the field ends up without a filter.
    if (field.name() == FLD_Wine_Vintage)
        m_vintageNum = num;
    if (field.name() == TBL_Pairing)
        m_hasPairingField = true;

    Filter filter{num, field};
    if (field.features().multisel) {
        filter.options = multiSelectionOptions(field);
    } else if (field.features().sel) {
        filter.options = singleSelectionOptions(m_list.listedItems(), field.name());
        // The sorting is already done, so a text taken from the base language keeps the place that
        // its missing name had.
        for (Option& option : filter.options)
            option.text = m_gen.orBaseLanguage(option.text, field.name(), option.id);
    } else {
        filter.options = valueOptions(num);
    }
    if (!filter.options.isEmpty())
        m_filters << filter;
}

// Fewer than two options are no choice, and the result is then 0 instead of a number. Otherwise
// the number follows that of the last filter kept: after filters 1, 2 and 4 the country gets 5 and
// the type 6.
int FilterFields::appendTableFieldInfo(const QString& table, const SelectQuery& items)
{
    const QList<Option> options = singleSelectionOptions(items, table);
    if (options.size() < 2)
        return 0;

    const Filter last = m_filters.value(m_filters.size() - 1);
    Field field{.column = idColumnOf(table), .type = FieldType::Selection, .listOrder = last.field.listOrder + 1};
    const QList<Field>& known = m_list.categoryFields;
    if (const auto definition = std::ranges::find(known, field.column, &Field::column); definition != known.end())
        field.label = definition->label;
    m_filters << Filter{last.num + 1, field, options};
    return last.num + 1;
}

QList<FilterFields::Option> FilterFields::singleSelectionOptions(SelectQuery items, const QString& table) const
{
    // As integers, 5 and '5' become one option before names are joined, and the condition below
    // drops references that are null or 0.
    const QString reference = Sql::asInteger(items.column(idColumnOf(table)));
    items.distinct();
    items.selectAs(reference, idColumnOf(table));
    items.addCondition(reference + " > 0");

    SelectQuery query = SelectQuery::over(items);
    const QString name = m_gen.db.joinLookupName(query, table);
    query.distinct();
    const int id = query.selectColumn(idColumnOf(table));
    const int text = query.select(name);
    query.orderBy(name);
    query.orderBy(query.column(idColumnOf(table)));

    QList<Option> options;
    m_gen.db.forEachRow(query, [&](const DbRow& row) { options << Option{toInt(row[id]), row[text]}; });
    return options;
}

QList<FilterFields::Option> FilterFields::multiSelectionOptions(const Field& field) const
{
    const QString table = field.name();
    SelectQuery items = m_list.listedItems();
    items.selectColumn(FLD_Common_Id);
    SelectQuery used(relationTableOf(items.table(), table));
    used.selectColumn(idColumnOf(table));
    // The ids pass from the listed items to their relation rows and on to the look-up rows these
    // name, so an entry that no listed item uses is not offered.
    used.addQueryCriteriaIn(idColumnOf(items.table()), items);

    SelectQuery query(table);
    query.distinct();
    query.addQueryCriteriaIn(FLD_Common_Id, used);
    addLookupCategoryCriteria(m_gen, query, field);
    const QString name = m_gen.db.joinLookupName(query, table);
    query.orderBy(name);
    query.orderBy(Sql::asInteger(query.column(FLD_Common_Id)));
    const int id = query.selectColumn(FLD_Common_Id);
    const int text = query.select(name);
    const bool dishFeatures = table == TBL_Menu_Feature;
    const int exclusive = query.select(dishFeatures ? query.column(FLD_Menu_Feature_Exclusive) : "NULL");
    const bool grapes = table == TBL_Component && m_list.category.id == CategoryId::Wine;

    QList<Option> options;
    for (const DbRow& row : m_gen.db.getQueryRows(query)) {
        Option option{toInt(row[id]), m_gen.orBaseLanguage(row[text], table, toInt(row[id]))};
        if (grapes)
            option.text = capitalize(toText(option.text));
        if (dishFeatures)
            option.exclusive = boolval(row[exclusive]);
        options << option;
    }
    return options;
}

// Option ids are places in the sorted list, counted from 1, so an id minus 1 is the index. The
// stored texts "Red" and "Red " are distinct to SQLite but share a reading: they make one option,
// say 1, that keeps both stored values. The next new reading gets 2.
QList<FilterFields::Option> FilterFields::valueOptions(int num)
{
    const Field& field = m_list.listFields[num];
    SelectQuery items = m_list.listedItems();
    items.distinct();
    items.selectAs(joinFieldValue(m_gen, items, field), field.column);
    SelectQuery query = SelectQuery::over(items);
    const QString column = query.column(field.column);
    const int position = query.select(column);
    query.orderBy(field.isNumeric() ? Sql::asNumber(column) : column);

    QList<Option> options;
    QHash<QString, int>& ids = m_optionIds[num];
    m_gen.db.forEachRow(query, [&](const DbRow& row) {
        const QJsonValue& stored = row[position];
        const QJsonValue value = typedFieldValue(m_gen, field, stored);
        const QString reading = readingOf(value);
        // Values that count as none are noted under 0 and not offered, which lets optionIdOf()
        // tell them from readings that never occurred.
        if (field.isNumeric() ? decimalval(stored) == 0 : !isTruthy(stored) || reading.isEmpty()) {
            ids.insert(reading, 0);
            return;
        }
        if (ids.value(reading) == 0) {
            options << Option{static_cast<int>(options.size()) + 1, toText(value)};
            ids.insert(reading, options.last().id);
        }
        options[ids[reading] - 1].storedValues << stored;
    });
    return options;
}

QJsonArray FilterFields::toJson() const
{
    QJsonArray entries;
    for (const auto& [num, field, options] : m_filters) {
        QJsonArray items;
        for (const Option& option : options) {
            QJsonObject item{{"id", option.id}, {"text", option.text}};
            if (option.exclusive)
                item["excl"] = *option.exclusive;
            items << item;
        }
        entries << QJsonObject{{"num", num},
                               {"label", field.label},
                               {"field", field.name()},
                               {"order", field.listOrder},
                               {"selection", field.features().sel},
                               {"multi", field.features().multisel},
                               {"items", items}};
    }
    return entries;
}

bool FilterFields::offers(int num) const
{
    return std::ranges::find(m_filters, num, &Filter::num) != m_filters.end();
}

// The value must have gone through typedFieldValue(), as the keys did. The result is the option's
// id, 0 for a value that counts as none, and no id when the reading was not noted for this field.
std::optional<int> FilterFields::optionIdOf(int num, const QJsonValue& typedValue) const
{
    const int id = m_optionIds.value(num).value(readingOf(typedValue), -1);
    return id < 0 ? std::nullopt : std::optional(id);
}

bool FilterFields::hasChoices() const
{
    if (m_filters.isEmpty())
        return false;
    constexpr int alwaysRead = 9;
    // Numbers up to 9 are looked at even if the last filter has a lower one: with 4 as the last, a
    // non-empty field7 still counts.
    for (int num = 1; num <= std::max(alwaysRead, m_filters.last().num); ++num) {
        if (!m_gen.request.value(fieldKey(num)).isEmpty())
            return true;
    }
    return m_hasPairingField && !m_list.pairing.isEmpty();
}

// An item has to satisfy each filter that has a choice, but within one filter any of the chosen
// options will do.
void FilterFields::addChoiceCriteria(SelectQuery& items) const
{
    for (const Filter& filter : m_filters) {
        const QList<int> ids = chosenIds(filter);
        if (ids.isEmpty())
            continue;
        if (filter.field.features().multisel)
            items.addMultiFieldCriteria(filter.field.name(), ids);
        else if (filter.field.features().sel)
            items.addQueryCriteriaIn(filter.field.column, ids);
        else
            addValueCriteria(items, filter, ids);
    }
}

QList<int> FilterFields::chosenIds(const Filter& filter) const
{
    const bool byPairing = filter.field.name() == TBL_Pairing && !m_list.pairing.isEmpty();
    const QString choice = byPairing ? m_list.pairing : m_gen.request.value(fieldKey(filter.num));
    QList<int> ids;
    for (const QString& id : choice.split(u',', Qt::SkipEmptyParts)) {
        // An id that was never offered finds nothing, not even the items that store 0 for "none".
        constexpr int nothing = -1;
        // With only 3 offered, "3,,8" gives 3 and -1. The -1 also keeps the list from being empty,
        // which addChoiceCriteria() would take for no choice at all. Ids from m_list.pairing are
        // taken without this check.
        const bool offered = std::ranges::find(filter.options, toInt(id), &Option::id) != filter.options.end();
        ids << (offered || byPairing ? toInt(id) : nothing);
    }
    return ids;
}

void FilterFields::addValueCriteria(SelectQuery& items, const Filter& filter, const QList<int>& ids) const
{
    QList<QJsonValue> storedValues;
    for (const Option& option : filter.options) {
        if (ids.contains(option.id))
            storedValues << option.storedValues;
    }
    // The expression is built as in valueOptions(), so the stored values are compared with the
    // same thing they were read from.
    items.addStoredValueCriteria(joinFieldValue(m_gen, items, filter.field), storedValues);
}

} // namespace tarvex
