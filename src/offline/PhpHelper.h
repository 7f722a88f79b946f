#pragma once

#include "config/LooseValue.h"

// The data server is written in PHP. These read and write numbers the way its scripts do.
namespace tarvex {

/// True when the value, read as an integer, is not 0: "1" is true, while "0.5" and "true" are not.
bool boolval(const QJsonValue& value);

/// A number, or the decimal number with which a text begins. Anything else gives 0.
double floatval(const QJsonValue& value);

/// As floatval(), for a value that may have been typed with a decimal comma.
double decimalval(const QJsonValue& value);

/// Whether the whole text, after any leading white space, is a number.
bool is_numeric(const QString& text);

QString commaSeparated(const QList<int>& numbers);

/// Rounds halves up, and writes a number that is not finite as 0.
QString number_format(double number, int decimals, const QString& decimalPoint, const QString& thousandsSeparator);

} // namespace tarvex
