/*
 * Prepares the state that the generators share and offers the look-ups they have in common. The
 * constructor settles the language, then the category, and sets the data base to both before a
 * generator runs its queries. The other methods read the request, or extend the query or answer
 * object that is handed to them. Category turns its table and type into rules on stock and picture
 * folders.
 */
#include "offline/jsongen/JsonGen.h"

#include "base/Text.h"
#include "offline/OfflineError.h"

namespace tarvex {

using namespace DbNames;

QString requiredParameter(const FormFields& request, const QString& name)
{
    // Only absence is an error; a parameter sent with an empty value passes.
    if (!request.contains(name))
        throw OfflineError{u"El parámetro %1 es requerido"_s.arg(name)};
    return request.value(name);
}

bool Category::countsStock() const
{
    return !isMenu() && type != CategoryType::UnitsWithoutMap && type != CategoryType::Units;
}

QString Category::imagePath() const
{
    return Settings::imgPath + "/ct"_L1 + QString::number(id);
}

SelectQuery Category::activeItems() const
{
    SelectQuery items(table);
    items.addQueryCriteria(FLD_Common_Active, 1);
    return items;
}

void Category::addStockCriteria(SelectQuery& items) const
{
    SelectQuery inStock(TBL_Stock);
    // Stock rows carry both an article and a category, so both must match. A row with no positive
    // number of units counts like a missing one.
    inStock.selectColumn(idColumnOf(FLD_Common_Article));
    inStock.addQueryCriteria(idColumnOf(TBL_Categ), id);
    inStock.addCondition(Sql::isPositive(inStock.column(FLD_Stock_Units)));
    items.addQueryCriteriaIn(FLD_Common_Id, inStock);
}

JsonGen::JsonGen(OfflineDb& db, const FormFields& request, const ContentTexts& texts, QDate today, Needs needs)
    : db(db)
    , request(request)
    , texts(texts)
    , settings(db.settings())
    , today(today)
{
    // Here langId and category keep their defaults, and the data base keeps the query language it
    // had.
    if (needs == Needs::Nothing)
        return;

    QString langCode = requiredParameter(request, "lang");
    // The request may give an id or a code. The other one is looked up, since queries go by the id
    // and the content texts by the code.
    if (is_numeric(langCode)) {
        langId = toInt(langCode);
        langCode = toText(db.getQueryValueById(TBL_Lang, FLD_Lang_Code, langId));
    } else {
        langId = db.getLanguageIdFromCode(langCode);
    }
    if (needs == Needs::LanguageAndCategory)
        category = readCategory(toInt(requiredParameter(request, "ct")));

    // The category must be read before this, as its id goes along; it is 0 when only a language is
    // needed. An unknown language leaves the present one in force.
    db.setQueryLang(langId > 0 ? langId : db.queryLang(), category.id);
    if (langId > 0)
        texts.loadLang(langCode);
}

int JsonGen::tagId() const
{
    const QString id = request.value("tagid");
    // Text that is no number and negative numbers both mean no tag: "abc" and "-3" give 0.
    return is_numeric(id) ? std::max(toInt(id), 0) : 0;
}

bool JsonGen::tagHidesPrices() const
{
    return tagId() > 0 && boolval(db.getQueryValueById(TBL_Tag, FLD_Tag_NoPrice, tagId()));
}

Category JsonGen::readCategory(int id) const
{
    SelectQuery query(TBL_Categ);
    query.addQueryCriteria(FLD_Common_Id, id);
    const int table = query.selectColumn(FLD_Categ_Table);
    const int type = query.selectColumn(FLD_Categ_TypeCode);
    const DbRow row = db.getQuerySingleRow(query);
    return {id, toText(row.value(table)), CategoryType{toInt(row.value(type))}};
}

QString JsonGen::orderByType(SelectQuery& items, const QString& typeTable) const
{
    QString name = db.joinLookupName(items, typeTable);
    // The id comes last so that two types with the same order and name still keep their items
    // apart instead of mixing them.
    items.orderBy(Sql::orderNullAtTheEnd(Sql::column(typeTable, FLD_Common_Order)));
    items.orderBy(name);
    items.orderBy(Sql::asInteger(Sql::column(typeTable, FLD_Common_Id)));
    return name;
}

QJsonValue JsonGen::orBaseLanguage(const QJsonValue& text, const QString& table, int id) const
{
    return toText(text).isEmpty() ? db.getBaseLanguageString(table, id) : text;
}

QJsonValue JsonGen::baseLanguageName(int itemId) const
{
    return db.getBaseLanguageString(category.table, itemId, FLD_Common_Name);
}

std::optional<QString> JsonGen::agingUntil(const QJsonValue& stored) const
{
    // May 2024 gives 24 * 100 + 5 = 2405. A stored 2406 is returned as "2406", while 2405 itself
    // is no longer in the future and gives nothing.
    const int presentYYMM = today.year() % 100 * 100 + today.month();
    const int until = toInt(stored);
    return until > presentYYMM ? std::optional(zeroPad(until, 4)) : std::nullopt;
}

void JsonGen::addSecondaryPrice(QJsonObject& item, const QString& stem, double price) const
{
    if (!settings.withSecondaryPrices())
        return;
    item["sec" + stem + "_number"] = settings.calcSecondaryCurrency(price);
    item["sec" + stem + "_text"] = settings.moneyFormat(price, CustomSettings::Currency::Secondary);
}

} // namespace tarvex
