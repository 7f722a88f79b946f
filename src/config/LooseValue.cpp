/*
 * Reads JSON values by first asking which type they hold and then either parsing the text or using
 * the value itself. Input that cannot be read ends as 0, an empty text or false, with no error
 * reported.
 */
#include "config/LooseValue.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvex {

namespace {

// Gives "12.9 kg" as 12, and a lone sign or no digits as 0. The result is a double so that a long
// row of digits survives until toInt() limits it.
double leadingInteger(QStringView text)
{
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    return text.first(end).toDouble();
}

} // namespace

int toInt(const QJsonValue& value)
{
    using Limits = std::numeric_limits<int>;
    const double number = value.isString() ? leadingInteger(value.toString()) : value.toDouble();
    // Casting a double outside the range of int is undefined, so 3000000000 is first limited to
    // 2147483647.
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

double toNumber(const QJsonValue& value)
{
    const double number = value.isString() ? value.toString().toDouble() : value.toDouble();
    // A text such as "inf" or "nan" parses successfully, hence the check.
    return std::isfinite(number) ? number : 0;
}

QString toText(const QJsonValue& value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    return value.toString();
}

bool isTruthy(const QJsonValue& value)
{
    if (value.isString())
        return !value.toString().isEmpty();
    if (value.isDouble())
        return value.toDouble() != 0;
    return value.toBool() || value.isArray() || value.isObject();
}

bool looselyEqual(const QJsonValue& a, const QJsonValue& b)
{
    if (a.isString() && b.isDouble())
        return looselyEqual(b, a);
    if (a.isDouble() && b.isString()) {
        bool isNumber = false;
        const double number = b.toString().toDouble(&isNumber);
        // A failed parse also yields 0, so without isNumber the text "abc" would equal 0.
        return isNumber && number == a.toDouble();
    }
    return a == b;
}

} // namespace tarvex
