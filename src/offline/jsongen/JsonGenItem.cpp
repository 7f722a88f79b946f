/*
 * Builds the answer for the detail page of one article. The constructor takes the article's id
 * from the request and numbers the category's fields; toJson then lets readArticle fill m_data and
 * wraps it with field descriptions, settings and fonts. Single-valued fields are gathered into one
 * query with a reader for each value, while multiple selections are read apart. The field numbers
 * join both halves of the answer: describedFields lists them, and keyOf forms data keys from them.
 */
#include "base/Text.h"
#include "offline/jsongen/Field.h"
#include "offline/jsongen/Generators.h"

#include <algorithm>

namespace tarvex {

using namespace DbNames;

namespace {

struct NumberedField {
    int num = 0;
    Field field;
};

/// Every category of a type begins with the same fields (name, prices, pictures), which the page knows by their keys.
/// They are numbered up to 0, so that the account's own fields count from 1.
int firstFieldNumber(const Category& category)
{
    // The food menu is told by its table, so this test comes before the type. A start of -7 gives
    // the first eight numbered fields -7 to 0, and the ninth gets 1.
    if (category.isMenu())
        return -7;
    switch (category.type) {
    case CategoryType::Spirits:
        return -8;
    case CategoryType::Wines:
        return -7;
    case CategoryType::UnitsWithoutMap:
    case CategoryType::Units:
        return -4;
    default:
        return -5;
    }
}

// Fields refused here use up no number, so the ones after them don't shift. The vintage and the
// date still reach the data, through readers of their own in readArticle.
bool takesNumber(const Field& field)
{
    return field.type != FieldType::FixedSelection && field.type != FieldType::Classification
           && field.type != FieldType::Date && field.column != FLD_Wine_Vintage;
}

/// Empty for a column that holds none of the known prices.
QString priceStemOf(const QString& column, bool byTheGlass)
{
    // In a list by the glass, the glass price takes over the plain "price" key and the usual price
    // moves to "price_bottle".
    if (column == FLD_Common_Price)
        return byTheGlass ? "price_bottle" : "price";
    if (column == FLD_Common_Price_Glass)
        return byTheGlass ? "price" : "price_glass";
    static const QHash<QString, QString> stems{
        {FLD_Common_Price_Shop, "price_shop"},   {FLD_Common_Price_Bottle, "price_bottle"},
        {FLD_Common_Price_Shot, "price_shot"},   {FLD_Common_Price_Premium, "price_premium"},
        {FLD_Common_Price_Extra, "price_extra"}, {FLD_Common_Price_HalfRation, "price_halfration"}};
    return stems.value(column);
}

// Serves one request: it refers to the generator's data and must not outlive it, and toJson fills
// m_data as it goes.
class ItemAnswer {
public:
    explicit ItemAnswer(const JsonGen& gen);

    QJsonObject toJson();

private:
    using Reader = std::function<void(const QJsonValue& stored)>;

    QJsonArray describedFields() const;
    QString workingName(const Field& field) const;
    QJsonObject settings() const;

    void readArticle();
    QString joinValue(SelectQuery& query, const Field& field) const;
    QString keyOf(const NumberedField& numbered) const;
    void addValue(const NumberedField& numbered, const QJsonValue& stored);
    void addMultiSelection(const NumberedField& numbered);
    void addPrice(const QString& stem, const QJsonValue& stored);
    void addPicture(const QString& kind, const QString& fileName);
    QJsonValue menuThemePath(int number) const;
    void addStock();
    int unitsIn(const QString& stockTable) const;

    const JsonGen& m_gen;
    const Category& m_category;
    int m_id;
    // All fields of the page, including those without a number, which are still needed to find the
    // date and the field that a text depends on.
    QList<Field> m_fields;
    // Must not change while readArticle runs, since its readers refer to these elements.
    QList<NumberedField> m_numbered;
    QJsonObject m_data;
};

ItemAnswer::ItemAnswer(const JsonGen& gen)
    : m_gen(gen)
    , m_category(gen.category)
    , m_id(toInt(requiredParameter(gen.request, "id")))
    , m_fields(readFields(gen, FieldOrder::DetailPage))
{
    // The number advances only for fields that take one. In a wine category, a vintage standing
    // after the field numbered -5 is passed over, and the next field gets -4.
    int num = firstFieldNumber(m_category);
    for (const Field& field : std::as_const(m_fields)) {
        if (takesNumber(field))
            m_numbered << NumberedField{num++, field};
    }
}

QJsonObject ItemAnswer::toJson()
{
    // Must come first: the test for "aging" and the answer below both use what it puts into
    // m_data.
    readArticle();
    // The key is there only when the date lies in the future, so an article that is still aging is
    // answered without stock.
    if (!m_data.contains("aging"))
        addStock();
    return {{"fields", describedFields()},
            {"data", m_data},
            {"settings", settings()},
            {"ct_typecode", static_cast<int>(m_category.type)},
            {"fonts", m_gen.db.getFontSizes("detail")}};
}

QJsonArray ItemAnswer::describedFields() const
{
    QJsonArray entries;
    for (const auto& [num, field] : m_numbered) {
        // Fields left out of the list still hold their numbers, so the list may have gaps: if
        // number 2 is a price, it goes from 1 to 3. Renumbering would break the match with the
        // keys in the data.
        const bool isText =
            field.type != FieldType::Picture && field.type != FieldType::Price && field.type != FieldType::FixedChoice;
        if (num > 0 && isText && isTruthy(field.label))
            entries << QJsonObject{
                {"num", num}, {"label", field.label}, {"field", workingName(field)}, {"tab", field.isTab}};
    }
    return entries;
}

QString ItemAnswer::workingName(const Field& field) const
{
    // A translated selection is known by the name of its text table, any other field by its own
    // name.
    const bool translated = field.type == FieldType::Selection && m_gen.db.isMultilang(field.name());
    return translated ? textTableOf(field.name()) : field.name();
}

QJsonObject ItemAnswer::settings() const
{
    QJsonObject settings = m_gen.settings.toJson({"VatInfo", "VatIncluded", "VatPercentage", "ZoomForDetailImage",
                                                  "HidePrice", "EnableStockTablet", "GeneralOutdoorSurcharge"});
    // This only ever sets true. A tag that doesn't hide prices leaves the settings above as they
    // are.
    if (m_gen.settings.isOn("EnableTags") && m_gen.tagHidesPrices())
        settings["hideprice"] = true;
    settings["withsecondaryprices"] = m_gen.settings.withSecondaryPrices();
    return settings;
}

// Works in two passes: first each value is added to the query together with a reader that
// remembers its position, then the single row is fetched and the readers run in the order in which
// they were added.
void ItemAnswer::readArticle()
{
    SelectQuery query(m_category.table);
    query.addQueryCriteria(FLD_Common_Id, m_id);
    query.selectColumn(FLD_Common_Id);
    QList<std::pair<int, Reader>> readers;
    const auto read = [&](const QString& expression, Reader reader) {
        readers.emplace_back(query.select(expression), std::move(reader));
    };

    for (const NumberedField& numbered : std::as_const(m_numbered)) {
        // The provider keeps its number, so later fields stay in place, but its value is not put
        // into the data.
        if (numbered.field.name() == TBL_Provider)
            continue;
        // A multiple selection can have several values for one article, so it is read at once by a
        // query of its own. The other readers run after this loop and refer to the element in
        // m_numbered.
        if (numbered.field.features().multisel)
            addMultiSelection(numbered);
        else
            read(joinValue(query, numbered.field), [&](const QJsonValue& stored) { addValue(numbered, stored); });
    }
    // With this flag the names of the type and, where the category has countries, the country are
    // added under fixed keys, whatever the fields are.
    if (m_gen.flag("hl")) {
        read(m_gen.db.joinLookupName(query, m_category.typeTable()),
             [&](const QJsonValue& name) { m_data["type"] = name; });
        if (m_category.hasCountries())
            read(m_gen.db.joinLookupName(query, TBL_Country),
                 [&](const QJsonValue& name) { m_data["country"] = name; });
    }
    if (m_category.type == CategoryType::Wines) {
        // An empty or zero year becomes null rather than 0.
        read(query.column(FLD_Wine_Vintage),
             [&](const QJsonValue& year) { m_data["vintage"] = boolval(year) ? toInt(year) : QJsonValue(); });
    }
    // Searching from the end means that the last date field counts when there are several.
    const auto date = std::ranges::find(m_fields.crbegin(), m_fields.crend(), FieldType::Date, &Field::type);
    if (date != m_fields.crend()) {
        read(joinValue(query, *date), [&](const QJsonValue& stored) {
            if (const auto until = m_gen.agingUntil(stored))
                m_data["aging"] = *until;
        });
    }

    const DbRow row = m_gen.db.getQuerySingleRow(query);
    for (const auto& [position, reader] : std::as_const(readers))
        reader(row.value(position));
}

QString ItemAnswer::joinValue(SelectQuery& query, const Field& field) const
{
    if (field.type == FieldType::FixedChoice)
        return query.column(field.column);
    // The field that this text depends on, if it is on the page. Without one, or for another type
    // of field, the general join below does the work.
    const auto master = std::ranges::find(m_fields, field.dependsOn, &Field::id);
    if (field.type != FieldType::LongText || field.dependsOn <= 0 || master == m_fields.end())
        return joinFieldValue(m_gen, query, field);

    // A text about the article's producer, say, lies in a table of the field's name. That may be joined already. Both
    // sides hold a reference, each in either form, and for one article nothing needs an index.
    const QString alias = "about_" + field.column;
    // The language is part of the join condition, so that only the text in the query language is
    // taken. The alias holds the column's name, which keeps two such texts apart.
    query.addJoinTable(field.column,
                       Sql::asInteger(Sql::column(alias, master->column)) + " = "
                           + Sql::asInteger(query.column(master->column)) + " AND "
                           + Sql::equals(Sql::column(alias, idColumnOf(TBL_Lang)), m_gen.db.queryLang()),
                       alias);
    return Sql::column(alias, field.column);
}

QString ItemAnswer::keyOf(const NumberedField& numbered) const
{
    static const QHash<QString, QString> dishKeys{{TBL_Pairing, "pairings_id"},
                                                  {FLD_Menu_Description, "description"},
                                                  {TBL_Menu_Feature, "features"},
                                                  {TBL_Menu_Allergen, "allergens_id"},
                                                  {FLD_Common_Price_Extra_Desc, "price_extra_desc"}};
    const QString name = numbered.field.name();
    // Tested before the dish keys, so the outdoor surcharge has the same key in every category.
    if (numbered.field.type == FieldType::Surcharge && name == FLD_Common_Outdoor_Surcharge)
        return "outdoorsurcharge";
    return m_category.isMenu() && dishKeys.contains(name) ? dishKeys[name] : fieldKey(numbered.num);
}

void ItemAnswer::addValue(const NumberedField& numbered, const QJsonValue& stored)
{
    // The name and the menu theme are told by their column before the type is looked at, so they
    // take their own path whatever type they have. The remaining fields go by type.
    const Field& field = numbered.field;
    if (field.column == FLD_Common_Name)
        m_data["name"] = toText(stored).isEmpty() ? m_gen.baseLanguageName(m_id) : stored;
    else if (field.column == idColumnOf(TBL_Menu_Theme) && m_category.isMenu())
        m_data["menu_theme"] = menuThemePath(toInt(stored));
    else if (field.type == FieldType::Price)
        addPrice(priceStemOf(field.column, m_gen.flag("gl")), stored);
    else if (field.type == FieldType::Picture)
        addPicture(field.name(), toText(stored));
    else if (field.type == FieldType::LongText)
        m_data[keyOf(numbered)] = toText(stored).remove(u'\r');
    else
        m_data[keyOf(numbered)] = typedFieldValue(m_gen, field, stored);
}

void ItemAnswer::addMultiSelection(const NumberedField& numbered)
{
    const QString table = numbered.field.name();
    // Asks for this one article only; if nothing is chosen, value() gives an empty set of choices.
    const ChosenValues values = readChosenValues(m_gen, numbered.field, {m_id}).value(m_id);
    const bool allergens = m_category.isMenu() && table == TBL_Menu_Allergen;
    const bool pairings = m_category.isMenu() && table == TBL_Pairing;
    // Allergens and pairings are answered as ids, other selections as texts. Allergens get their
    // names as well, under a second key.
    m_data[keyOf(numbered)] = allergens || pairings ? values.joinedIds() : values.joinedTexts();
    if (allergens) {
        // Names are paired with icons by splitting at commas, so one inside a name becomes its look-alike.
        QStringList names = values.withBaseLanguage(m_gen, numbered.field).texts;
        m_data["allergens_desc"] = names.replaceInStrings(u",", u"\u201A").join(u',');
    }
}

void ItemAnswer::addPrice(const QString& stem, const QJsonValue& stored)
{
    // An empty stem means that priceStemOf doesn't know the column, and such a price is left out.
    if (stem.isEmpty())
        return;
    const double price = m_gen.settings.shownPrice(stored);
    // A price of zero or less keeps its keys but with null values. For the stem "price_glass"
    // these are "price_glass_number" and "price_glass_text".
    m_data[stem + "_number"] = price > 0 ? price : QJsonValue();
    m_data[stem + "_text"] = price > 0 ? m_gen.settings.moneyFormat(price) : QJsonValue();
    m_gen.addSecondaryPrice(m_data, stem, price);
}

void ItemAnswer::addPicture(const QString& kind, const QString& fileName)
{
    // Any kind but the main image goes under the detail key. Dishes have one key for all kinds,
    // just as they have one folder.
    const auto drinkKey = kind == TBL_Image_Main ? "image_main"_L1 : "image_detail"_L1;
    m_data[m_category.isMenu() ? "image"_L1 : drinkKey] =
        fileName.isEmpty() ? QJsonValue() : m_category.picturePath(kind) + u'/' + fileName;
}

QJsonValue ItemAnswer::menuThemePath(int number) const
{
    // Zero or less means that no theme is chosen, which gives null.
    if (number <= 0)
        return {};
    // Any other value, or none, counts as Android. Theme 7 on iOS gives
    // "public/img/menuthemes/ios/tq-public_menu_bkg_07.jpg".
    const QString platform = m_gen.request.value("os") == "ios" ? "ios" : "android";
    return u"public/img/menuthemes/%1/tq-public_menu_bkg_%2.jpg"_s.arg(platform, zeroPad(number, 2));
}

void ItemAnswer::addStock()
{
    // Where stock isn't counted or shown, the keys are absent, which differs from a stock of 0.
    if (!m_category.countsStock() || !m_gen.settings.isOn("EnableStockTablet"))
        return;
    m_data["stock"] = unitsIn(TBL_Stock);
    if (m_category.type == CategoryType::Spirits || m_category.type == CategoryType::Wines)
        m_data["stock_opened"] = unitsIn(TBL_Stock_Opened);
}

int ItemAnswer::unitsIn(const QString& stockTable) const
{
    SelectQuery query(stockTable);
    // Looked up by article and category together, as in Category::addStockCriteria.
    query.addQueryCriteria(idColumnOf(FLD_Common_Article), m_id);
    query.addQueryCriteria(idColumnOf(TBL_Categ), m_category.id);
    return toInt(m_gen.db.getQueryValue(query, FLD_Stock_Units));
}

} // namespace

QJsonObject jsonGenItem(const JsonGen& gen)
{
    // Throws when the request has no "id", before any field is read.
    return ItemAnswer(gen).toJson();
}

} // namespace tarvex
