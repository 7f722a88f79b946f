#pragma once

#include "config/CategoryType.h"

#include <QJsonObject>
#include <QList>

#include <optional>

namespace tarvex {

/// The ways in which a drink is sold. The values are the purchase codes of the staff's orders.
enum class Format { Base = 1, Shop, Glass, Bottle, Shot, Unit, Premium };

/// "Shop", "Glass" and so on, as the keys of the content texts spell it.
QString formatName(Format format);
/// What stands beside a price of that format, in the guest's language.
QString formatCaption(Format format);

/// What a guest reads of a price. Both are empty when it is absent or hidden.
struct PriceTexts {
    QString price;
    QString secCurrencyPrice;
};

/// A line from which the staff choose what is ordered.
struct OrderOption {
    Format shownAs;
    Format pricedAs;
    Format orderedAs;

    bool operator==(const OrderOption&) const = default;
};

/// The prices of one drink, and the rules by which its page shows them and the staff order them.
class PriceList {
public:
    /// \a category is that of the list from which the guest came: the food menu for a dish's pairing.
    PriceList(const QJsonObject& answer, CategoryType category, bool glassList);

    bool isCountedUnit() const;
    bool stockEnabled() const { return setting("enablestocktablet"); }

    PriceTexts texts(Format format) const;
    /// Whether the prices include tax. Empty when the account does not say.
    QString taxText() const;
    QString mainFootNote() const;
    std::optional<Format> secondPrice() const;
    QString footNote(Format format) const;

    /// The rows of the guest's pop-up. Without any, the page has no button for it.
    QList<Format> purchaseOptions() const;
    /// Empty when there is nothing to choose, and directOrder() holds.
    QList<OrderOption> orderOptions() const;
    Format directOrder() const;

private:
    bool setting(const QString& key) const;
    bool has(Format format) const;
    std::optional<Format> firstPresent(std::initializer_list<Format> formats) const;

    QJsonObject m_data;
    QJsonObject m_settings;
    CategoryType m_category;
    /// The drink's own, which differs from m_category on a pairing's page.
    CategoryType m_answerType;
    bool m_glassList;
};

} // namespace tarvex
