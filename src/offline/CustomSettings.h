#pragma once

#include <QHash>
#include <QJsonObject>
#include <QStringList>

namespace tarvex {

/// The account's typed settings, and the writing of prices and alcohol contents that follows from them.
class CustomSettings {
public:
    enum class Currency { Primary, Secondary };

    /// A stored value in the type that its code names.
    static QJsonValue typedValue(const QJsonValue& stored, int valueTypeCode);

    explicit CustomSettings(QHash<QString, QJsonValue> values);

    /// Null when the account has no such setting.
    QJsonValue getCustomSetting(const QString& key) const { return m_values.value(key); }
    /// Whether the setting is true, a number other than 0 or a text that is not empty.
    bool isOn(const QString& key) const;
    /// Whether the setting is stored as a yes/no value, and is yes.
    bool isYes(const QString& key) const;
    /// These settings as an answer carries them: under their keys in lower case.
    QJsonObject toJson(const QStringList& keys) const;

    /// What a guest is told for a stored price: with VAT added or removed when the account asks for that.
    double shownPrice(const QJsonValue& stored) const;
    bool withSecondaryPrices() const { return !m_secondary.pattern.isEmpty() && m_exchangeRate > 0; }
    double calcSecondaryCurrency(double price) const;
    /// \a price is in the primary currency, whichever it is written in.
    QString moneyFormat(double price, Currency currency = Currency::Primary) const;

    QString graduationFormat(double alcoholContent) const;

private:
    struct Notation {
        /// "x" stands for the amount.
        QString pattern;
        int decimals = 0;
    };

    Notation notation(const QString& patternKey, const QString& decimalsKey) const;
    double priceVat(double price) const;

    QHash<QString, QJsonValue> m_values;
    Notation m_primary;
    Notation m_secondary;
    QString m_decimalSep;
    QString m_thousandsSep;
    double m_exchangeRate;
    bool m_calculateVat;
    bool m_vatIncluded;
    double m_vatFactor;
};

} // namespace tarvex
