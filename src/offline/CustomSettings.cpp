/*
 * Turns the account's settings into typed values and derives from them, once in the constructor,
 * the notations, separators, exchange rate and VAT factor that the formatting methods share. A
 * stored price passes through shownPrice(), which applies the VAT, and its result goes to
 * moneyFormat(), which converts it if need be and writes it into the currency's pattern.
 */
#include "offline/CustomSettings.h"

#include "offline/PhpHelper.h"

#include <algorithm>
#include <limits>

namespace tarvex {

QJsonValue CustomSettings::typedValue(const QJsonValue& stored, int valueTypeCode)
{
    switch (valueTypeCode) {
    case 3:
    case 5:
        return toInt(stored);
    case 4:
        return boolval(stored);
    case 8:
        return floatval(stored);
    default:
        return stored;
    }
}

// m_values has to stay declared before the derived members, because their initialisers already
// read it through getCustomSetting(). A VatPercentage of 21 gives a factor of (100 + 21) / 100 =
// 1.21.
CustomSettings::CustomSettings(QHash<QString, QJsonValue> values)
    : m_values(std::move(values))
    , m_primary(notation("CurrencyPattern", "DecimalPositions"))
    , m_secondary(notation("SecondaryCurrencyPattern", "SecondaryCurrencyDecimalPositions"))
    , m_decimalSep(isOn("DecimalSep") ? toText(getCustomSetting("DecimalSep")) : ".")
    , m_thousandsSep(toText(getCustomSetting("ThousandsSep")))
    , m_exchangeRate(floatval(getCustomSetting("SecondaryCurrencyExchangeRate")))
    , m_calculateVat(isYes("CalculateVat"))
    , m_vatIncluded(isOn("VatIncluded"))
    , m_vatFactor((100 + floatval(getCustomSetting("VatPercentage"))) / 100)
{}

bool CustomSettings::isOn(const QString& key) const
{
    return isTruthy(getCustomSetting(key));
}

bool CustomSettings::isYes(const QString& key) const
{
    return getCustomSetting(key).toBool();
}

QJsonObject CustomSettings::toJson(const QStringList& keys) const
{
    QJsonObject json;
    for (const QString& key : keys)
        json[key.toLower()] = getCustomSetting(key);
    return json;
}

double CustomSettings::shownPrice(const QJsonValue& stored) const
{
    const double price = decimalval(stored);
    return m_calculateVat ? priceVat(price) : price;
}

double CustomSettings::calcSecondaryCurrency(double price) const
{
    // The data server, too, rounds this to the decimals of the primary currency.
    return QString::number(price * m_exchangeRate, 'f', m_primary.decimals).toDouble();
}

QString CustomSettings::moneyFormat(double price, Currency currency) const
{
    const bool secondary = currency == Currency::Secondary;
    // This binds to a copy of the notation, so the replace() below leaves the member's pattern
    // intact for the next price.
    auto [pattern, decimals] = secondary ? m_secondary : m_primary;
    const QString amount =
        number_format(secondary ? calcSecondaryCurrency(price) : price, decimals, m_decimalSep, m_thousandsSep);
    return pattern.isEmpty() ? amount : pattern.replace(u'x', amount).trimmed();
}

QString CustomSettings::graduationFormat(double alcoholContent) const
{
    QString number = alcoholContent == 0 ? "0.0" : toText(alcoholContent);
    return number.replace(u'.', m_decimalSep) + toText(getCustomSetting("AlcoholContentSymbol"));
}

CustomSettings::Notation CustomSettings::notation(const QString& patternKey, const QString& decimalsKey) const
{
    // The limit is 15 digits. Clamping comes before std::abs(), which has no valid result for the
    // smallest int: -2 gives 2, 40 gives 15, and a missing setting gives 2.
    constexpr int most = std::numeric_limits<double>::digits10;
    const QJsonValue decimals = getCustomSetting(decimalsKey);
    return {toText(getCustomSetting(patternKey)),
            decimals.isNull() ? 2 : std::abs(std::clamp(toInt(decimals), -most, most))};
}

double CustomSettings::priceVat(double price) const
{
    // With a factor of 1.21, a price of 10 becomes 12.10 in the first case, and 12.10 becomes 10
    // in the second.
    return m_vatIncluded ? price * m_vatFactor : price / m_vatFactor;
}

} // namespace tarvex
