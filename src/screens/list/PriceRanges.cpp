#include "screens/list/PriceRanges.h"

#include "base/Json.h"
#include "base/Text.h"
#include "config/UIStrings.h"

namespace tarvex {

namespace {

QList<double> priceTiersOf(const QJsonObject& answer)
{
    QList<double> tiers;
    for (const QJsonValue tier : answer["pricetiers"].toArray())
        tiers << toNumber(tier);
    return tiers.size() > 1 ? tiers : QList<double>{10, 20, 50, 100, 500, 1000, 2000};
}

} // namespace

QList<PriceRange> priceRangesOf(const QJsonObject& answer)
{
    const QList<double> tiers = priceTiersOf(answer);
    const double minPrice = toNumber(answer["pricerange"]["min"]);
    const double maxPrice = toNumber(answer["pricerange"]["max"]);

    QList<PriceRange> ranges;
    if (minPrice < tiers.first())
        ranges.append({0, tiers.first()});
    for (qsizetype i = 0; i + 1 < tiers.size(); ++i) {
        if (maxPrice >= tiers[i] && minPrice < tiers[i + 1])
            ranges.append({tiers[i], tiers[i + 1]});
    }
    if (maxPrice >= tiers.last())
        ranges.append({tiers.last(), 0});
    if (ranges.size() > 1)
        ranges.last().to = 0;
    return ranges;
}

QStringList priceCaptions(const QList<PriceRange>& ranges, const QString& currencyPattern)
{
    const auto amount = [&](double number) { return replaceFirst(currencyPattern, "x", toText(number)); };

    QStringList captions;
    for (const auto& [from, to] : ranges) {
        if (to == 0)
            captions << replaceValues(UIStrings::loc("PUB_Search_Price_From"), {amount(from)});
        else if (captions.isEmpty())
            captions << replaceValues(UIStrings::loc("PUB_Search_Price_LessThan"), {amount(to)});
        else
            captions << replaceValues(UIStrings::loc("PUB_Search_Price_Between"), {amount(from), amount(to)});
    }
    return captions;
}

} // namespace tarvex
