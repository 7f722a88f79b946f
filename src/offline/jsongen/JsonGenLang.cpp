/*
 * Lists the publicly active languages in their set order, each with id, code and name, and adds
 * the fonts of the initial page.
 */
#include "offline/jsongen/Generators.h"

namespace tarvex {

using namespace DbNames;

QJsonObject jsonGenLang(const JsonGen& gen)
{
    SelectQuery query(TBL_Lang);
    query.addQueryCriteria(FLD_Lang_Active_Public, 1);
    query.orderBy(Sql::asNumber(query.column(FLD_Common_Order)));
    const int id = query.selectColumn(FLD_Common_Id);
    const int code = query.selectColumn(FLD_Lang_Code);
    const int name = query.selectColumn(TBL_Lang);

    QJsonArray languages;
    for (const DbRow& row : gen.db.getQueryRows(query))
        languages << QJsonObject{{"id", toInt(row[id])}, {"code", row[code]}, {"name", row[name]}};

    QJsonObject answer{{"languages", languages}, {"fonts", gen.db.getFontSizes("initial")}};
    // With no active language there is nothing to choose from, so the base language is named
    // instead.
    if (languages.isEmpty())
        answer["baselanguage"] = gen.db.baseLanguage();
    return answer;
}

} // namespace tarvex
