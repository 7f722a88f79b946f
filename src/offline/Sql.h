#pragma once

#include <QString>

/// Pieces of SQL. A name enters a statement only through name() or column(), and a text only as a bound value.
///
/// A copy may store any number as a text, and SQLite sorts every text after every number. So whatever is compared or
/// ordered as a number goes through one of the readers below.
namespace tarvex::Sql {

/// A plain identifier: letters, digits and underscores, not beginning with a digit.
bool isName(const QString& identifier);
/// A table or column name, quoted. Names also come out of the data base, so anything but a plain identifier throws.
QString name(const QString& identifier);
QString column(const QString& table, const QString& identifier);

QString asInteger(const QString& expression);
/// Null for an empty text. A decimal comma counts as a point.
QString asNumber(const QString& expression);

QString equals(const QString& expression, int value);
QString isPositive(const QString& expression);

/// Orders by a number, with the rows that have none after all others.
QString orderNullAtTheEnd(const QString& expression);

} // namespace tarvex::Sql
