#include "offline/Sql.h"

#include "offline/OfflineError.h"

#include <algorithm>

namespace tarvex::Sql {

using namespace Qt::StringLiterals;

bool isName(const QString& identifier)
{
    const auto isWordCharacter = [](QChar character) { return character.isLetterOrNumber() || character == u'_'; };
    return !identifier.isEmpty() && !identifier.front().isDigit() && std::ranges::all_of(identifier, isWordCharacter);
}

QString name(const QString& identifier)
{
    if (!isName(identifier))
        throw OfflineError{u"Not a table or column name: \"%1\""_s.arg(identifier)};
    // Not double quotes: SQLite would take an unknown name in those for a text.
    return u'`' + identifier + u'`';
}

QString column(const QString& table, const QString& identifier)
{
    return name(table) + u'.' + name(identifier);
}

QString asInteger(const QString& expression)
{
    return u"CAST(%1 AS INTEGER)"_s.arg(expression);
}

QString asNumber(const QString& expression)
{
    return u"iif(typeof(%1) = 'text', CAST(replace(nullif(%1, ''), ',', '.') AS REAL), %1)"_s.arg(expression);
}

QString equals(const QString& expression, int value)
{
    // A cast on the value makes SQLite compare as numbers, and unlike one on the column it leaves an index usable.
    return expression + " = "_L1 + asInteger(QString::number(value));
}

QString isPositive(const QString& expression)
{
    return asNumber(expression) + " > 0"_L1;
}

QString orderNullAtTheEnd(const QString& expression)
{
    return asNumber(expression) + " NULLS LAST"_L1;
}

} // namespace tarvex::Sql
