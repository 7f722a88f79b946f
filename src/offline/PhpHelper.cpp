/*
 * Converts loosely typed values to numbers and writes numbers as text, following PHP's rules.
 * floatval() and is_numeric() share one pattern for decimal numbers, the first matching it at the
 * start of a text and the second against the whole.
 */
#include "offline/PhpHelper.h"

#include <QRegularExpression>

#include <cmath>

namespace tarvex {

namespace {

const QString decimalNumberPattern = QStringLiteral(R"([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)");

} // namespace

bool boolval(const QJsonValue& value)
{
    return value.toBool() || toInt(value) != 0;
}

double floatval(const QJsonValue& value)
{
    if (!value.isString())
        return toNumber(value);
    // After trimming, "12.5 cl" gives 12.5, and a text that begins with no number gives an empty
    // match.
    static const QRegularExpression leadingNumber("^" + decimalNumberPattern);
    return toNumber(leadingNumber.match(value.toString().trimmed()).captured());
}

double decimalval(const QJsonValue& value)
{
    return floatval(value.isString() ? value.toString().replace(u',', u'.') : value);
}

bool is_numeric(const QString& text)
{
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(R"(\s*(?:)" + decimalNumberPattern + "|[+-]?Infinity|0[xX][0-9a-fA-F]+)"));
    return number.match(text).hasMatch();
}

QString commaSeparated(const QList<int>& numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(u',');
}

QString number_format(double number, int decimals, const QString& decimalPoint, const QString& thousandsSeparator)
{
    const double scale = std::pow(10.0, decimals);
    double rounded = std::floor(number * scale + 0.5) / scale;
    if (!std::isfinite(rounded))
        rounded = 0;

    // For 1234567.891 with two decimals the text is "1234567.89" and integerDigits is 7.
    // Separators go in at 4 and then at 1, from right to left so that the positions still to come
    // stay valid, which makes 1,234,567.89 with a comma.
    QString text = QString::number(std::abs(rounded), 'f', decimals);
    const qsizetype integerDigits = decimals > 0 ? text.size() - decimals - 1 : text.size();
    if (decimals > 0)
        text.replace(integerDigits, 1, decimalPoint);
    for (qsizetype at = integerDigits - 3; at > 0; at -= 3)
        text.insert(at, thousandsSeparator);
    // The sign follows the rounded number, so -0.001 with two decimals is written without a minus.
    return rounded < 0 ? u'-' + text : text;
}

} // namespace tarvex
