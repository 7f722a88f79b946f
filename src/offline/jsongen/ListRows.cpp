/*
 * Builds the rows of a list answer in two passes. The constructor of RowBuilder goes through
 * fields, prices and marks, and the add methods select columns in one shared query and append
 * writers that remember the places of these columns. build then runs the query once and, for each
 * entry, lets the writers fill the row in the order in which they were added. That order matters,
 * since a later writer can replace a key or respect one that is already set.
 */
#include "offline/jsongen/ListRows.h"

#include "base/Text.h"

namespace tarvex {

using namespace DbNames;

namespace {

// A price that a row shows besides its list price: the start of its keys, and the column that it
// is read from.
struct FurtherPrice {
    QString stem;
    QString column;
};

// Names the prices other than the one the list leads with. For wines by the glass that is the
// bottle's price, in other lists of wines the price of a glass. Types not named here have no
// further prices.
QList<FurtherPrice> furtherPricesOf(const ListRequest& list)
{
    switch (list.category.type) {
    case CategoryType::Wines:
        return {list.byTheGlass ? FurtherPrice{"price_bottle", FLD_Common_Price}
                                : FurtherPrice{"price_glass", FLD_Common_Price_Glass},
                {"price_shop", FLD_Common_Price_Shop}};
    case CategoryType::Spirits:
        return {{"price_bottle", FLD_Common_Price_Bottle},
                {"price_shot", FLD_Common_Price_Shot},
                {"price_premium", FLD_Common_Price_Premium}};
    default:
        return {};
    }
}

/// Each part of a row selects the columns that it needs, and leaves a writer that turns them into the row's keys.
class RowBuilder {
public:
    RowBuilder(const ListRequest& list, const FilterFields& filters, ListEntries entries);

    QJsonArray build();

private:
    using Writer = std::function<void(QJsonObject& item, const DbRow& row, const ListEntry& entry)>;

    // In these methods num is the field's index in listFields, and fieldKey makes the row's key
    // from it.
    void addListField(int num);
    void addMultiSelection(int num, const Field& field);
    void addSingleSelection(int num, const Field& field);
    void addValue(int num, const Field& field);
    void addThumbnail(const Field& field);
    void addPrices();
    void addAging(const Field& field);
    void addDishMarks();
    void addAppendedFilter(int num, const QString& table);
    void addTypeLine();

    void writePrice(QJsonObject& item, const QString& stem, double price) const;

    const ListRequest& m_list;
    const JsonGen& m_gen;
    const FilterFields& m_filters;
    ListEntries m_entries;
    // Has to be filled before the list fields are added, since addMultiSelection reads the chosen
    // values of all these items at once.
    QList<int> m_ids;
    SelectQuery m_query;
    // These run in build, after the methods that add them have returned. They may therefore hold
    // copies of locals, but references only to what lives as long as the builder.
    QList<Writer> m_writers;
};

RowBuilder::RowBuilder(const ListRequest& list, const FilterFields& filters, ListEntries entries)
    : m_list(list)
    , m_gen(list.gen)
    , m_filters(filters)
    , m_entries(entries)
    , m_query(list.category.table)
{
    for (const ListEntry& entry : entries)
        m_ids << entry.id;
    m_query.addQueryCriteriaIn(FLD_Common_Id, m_ids);

    // Starts at 1 because field 0 is the name, which build takes from the entry.
    for (int num = 1; num < list.listFields.size(); ++num)
        addListField(num);
    if (list.priceField)
        addPrices();
    // A menu gets dish marks and no aging date, even if it has a date field.
    if (list.category.isMenu())
        addDishMarks();
    else if (list.dateField)
        addAging(*list.dateField);

    // These may take the number of a list field that offers no filter, and then replace its value.
    addAppendedFilter(filters.typeNum(), list.category.typeTable());
    addAppendedFilter(filters.countryNum(), TBL_Country);
    if (list.crossesTypes() && !list.category.isMenu() && (list.appendsType() || list.hasSelectionField(TBL_Type)))
        addTypeLine();
}

QJsonArray RowBuilder::build()
{
    // This is the last column. All of them have to be selected before the query runs, so a writer
    // must not add one.
    const int id = m_query.selectColumn(FLD_Common_Id);
    QHash<int, DbRow> rows;
    // The query sets no order, so rows are kept by id and the entries decide the sequence. If an
    // item is read twice, the later row replaces the earlier one.
    m_gen.db.forEachRow(m_query, [&](const DbRow& row) { rows.insert(toInt(row[id]), row); });

    QJsonArray items;
    for (const ListEntry& entry : m_entries) {
        // Only a damaged file, whose index and table disagree, loses a row between two statements.
        const auto row = rows.constFind(entry.id);
        if (row == rows.cend())
            continue;
        QJsonObject item{{"id", entry.id}, {"name", entry.name}};
        for (const Writer& write : std::as_const(m_writers))
            write(item, *row, entry);
        items << item;
    }
    return items;
}

// The order of the tests decides for a field that passes several: a picture is not treated as a
// selection, and multiple choice goes before single choice. A price field without a choice adds
// nothing here, because addPrices writes the prices.
void RowBuilder::addListField(int num)
{
    const Field& field = m_list.listFields[num];
    if (field.type == FieldType::Picture)
        addThumbnail(field);
    else if (field.features().multisel)
        addMultiSelection(num, field);
    else if (field.features().sel)
        addSingleSelection(num, field);
    else if (field.type != FieldType::Price)
        addValue(num, field);
}

// The chosen values are read while the writer is made, for all items together, and not again for
// each row. The field is held by reference into listFields, so the ListRequest has to stay
// unchanged until build is done.
void RowBuilder::addMultiSelection(int num, const Field& field)
{
    m_writers << [this, &field, key = fieldKey(num), valuesByItem = readChosenValues(m_gen, field, m_ids)](
                     QJsonObject& item, const DbRow&, const ListEntry& entry) {
        const ChosenValues values = valuesByItem.value(entry.id).withBaseLanguage(m_gen, field);
        // An item without a choice still gets both keys, the text as null and the id as 0.
        const bool none = values.ids.isEmpty();
        item.insert(key, none ? QJsonValue() : values.joinedTexts());
        item.insert(key + "_id", none ? QJsonValue(0) : values.joinedIds());
    };
}

void RowBuilder::addSingleSelection(int num, const Field& field)
{
    const int text = m_query.select(joinFieldValue(m_gen, m_query, field));
    const int id = m_query.selectColumn(field.column);
    // Fields of other types get the id key only when a filter is offered at their number.
    const bool withId = field.type == FieldType::Selection || m_filters.offers(num);
    m_writers <<
        [=, this, key = fieldKey(num), table = field.name()](QJsonObject& item, const DbRow& row, const ListEntry&) {
            item.insert(key, m_gen.orBaseLanguage(row[text], table, toInt(row[id])));
            if (withId)
                item.insert(key + "_id", toInt(row[id]));
        };
}

void RowBuilder::addValue(int num, const Field& field)
{
    const int stored = m_query.select(joinFieldValue(m_gen, m_query, field));
    m_writers << [=, this, key = fieldKey(num)](QJsonObject& item, const DbRow& row, const ListEntry&) {
        QJsonValue value = typedFieldValue(m_gen, field, row[stored]);
        // A missing text becomes an empty string. A missing number stays null and so remains
        // distinct from 0.
        if (value.isNull() && !field.isNumeric())
            value = QString();
        item.insert(key, value);
        // The option is looked up by the value as it was written, after null has become an empty
        // string.
        if (const auto id = m_filters.optionIdOf(num, value))
            item.insert(key + "_id", *id);
    };
}

void RowBuilder::addThumbnail(const Field& field)
{
    const QString picture = field.name();
    // A name that differs from the column means that the file name is in a table of that name,
    // which has to be joined. Otherwise it is in the category's own table.
    const bool inOwnTable = picture != field.column;
    if (inOwnTable)
        m_query.addJoinFieldDataTable(picture);
    const int file = m_query.select(Sql::column(inOwnTable ? picture : m_query.table(), picture + FLD_Image_Tn_Suff));
    const QString folder = m_list.category.picturePath(picture) + "/tn/";
    const bool ofDetail = picture == TBL_Image_Detail && !m_list.category.isMenu();
    m_writers << [=](QJsonObject& item, const DbRow& row, const ListEntry&) {
        // The first picture field with a file wins. A field without one writes null, which is no
        // string, so a later picture field can still fill the key.
        if (item.value("image_tn"_L1).isString())
            return;
        const QString fileName = toText(row[file]);
        item.insert("image_tn"_L1, fileName.isEmpty() ? QJsonValue() : folder + fileName);
        if (ofDetail && !fileName.isEmpty())
            item.insert("detail_list"_L1, true);
    };
}

// The list price is written even when it is 0, a further price only above 0. The entry's price
// went through shownPrice when the entries were read, so only the further prices need it here.
void RowBuilder::addPrices()
{
    const int surcharge = m_query.selectColumn(FLD_Common_Outdoor_Surcharge);
    m_writers << [=, this](QJsonObject& item, const DbRow& row, const ListEntry& entry) {
        if (decimalval(row[surcharge]) > 0)
            item.insert("outdoorsurcharge"_L1, row[surcharge]);
        writePrice(item, u"price"_s, entry.price);
    };
    for (const FurtherPrice& further : furtherPricesOf(m_list)) {
        const int stored = m_query.selectColumn(further.column);
        // The writer needs its own copy of further, because the list in the loop is gone by the
        // time build runs it.
        m_writers << [=, this](QJsonObject& item, const DbRow& row, const ListEntry&) {
            if (const double price = m_gen.settings.shownPrice(row[stored]); price > 0)
                writePrice(item, further.stem, price);
        };
    }
}

void RowBuilder::writePrice(QJsonObject& item, const QString& stem, double price) const
{
    // The stem "price_glass" gives the keys "price_glass_number" and "price_glass_text".
    item.insert(stem + "_number", price);
    item.insert(stem + "_text", m_gen.settings.moneyFormat(price));
    m_gen.addSecondaryPrice(item, stem, price);
}

void RowBuilder::addAging(const Field& field)
{
    const int date = m_query.select(joinFieldValue(m_gen, m_query, field));
    m_writers << [=, this](QJsonObject& item, const DbRow& row, const ListEntry&) {
        if (const auto until = m_gen.agingUntil(row[date]))
            item.insert("aging"_L1, *until);
    };
}

void RowBuilder::addDishMarks()
{
    const int highlight = m_query.selectColumn(FLD_Common_Highlight);
    const int theme = m_query.selectColumn(idColumnOf(TBL_Menu_Theme));
    m_writers << [=, this](QJsonObject& item, const DbRow& row, const ListEntry& entry) {
        item.insert("highlight"_L1, boolval(row[highlight]));
        item.insert("menu_theme_enabled"_L1, boolval(row[theme]));
        if (!m_list.showAltLangButton)
            return;
        // This asks for a name per dish, which the return above spares lists without the button.
        if (const QJsonValue name = m_gen.baseLanguageName(entry.id); isTruthy(name))
            item.insert("name_altlang"_L1, name);
    };
}

void RowBuilder::addAppendedFilter(int num, const QString& table)
{
    // Number 0 belongs to the name, so here it can mean that there is no filter to add.
    if (num == 0)
        return;
    const int text = m_query.select(m_gen.db.joinLookupName(m_query, table));
    const int id = m_query.selectColumn(idColumnOf(table));
    m_writers << [=, key = fieldKey(num)](QJsonObject& item, const DbRow& row, const ListEntry&) {
        item.insert(key, row[text]);
        item.insert(key + "_id", toInt(row[id]));
    };
}

void RowBuilder::addTypeLine()
{
    const bool withCountry = m_list.appendsCountry() || m_list.hasSelectionField(TBL_Country);
    const int type = m_query.select(m_gen.db.joinLookupName(m_query, TBL_Type));
    // The constant NULL gives the writer a column to read when no country is wanted, so one writer
    // does for both cases.
    const int country = m_query.select(withCountry ? m_gen.db.joinLookupName(m_query, TBL_Country) : "NULL");
    const QString typeFromCountry = m_gen.texts.loc("PUB_Title_sArticle_From_sPlace");
    m_writers << [=](QJsonObject& item, const DbRow& row, const ListEntry&) {
        if (row[type].isNull())
            return;
        const QString place = toText(row[country]);
        item.insert("type"_L1,
                    place.isEmpty() ? row[type] : replaceValues(typeFromCountry, {toText(row[type]), place}));
    };
}

} // namespace

QJsonArray listRows(const ListRequest& list, const FilterFields& filters, ListEntries entries)
{
    // Without entries no builder is made, and no query runs with an empty list of ids.
    return entries.empty() ? QJsonArray() : RowBuilder(list, filters, entries).build();
}

} // namespace tarvex
