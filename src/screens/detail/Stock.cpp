/*
 * Turns the staff's stock choices into server actions and messages, and reads the counts that the
 * server sends back.
 */
#include "screens/detail/Stock.h"

#include "config/LooseValue.h"
#include "config/UIStrings.h"

namespace tarvex {

QString actionOf(StockChoice choice)
{
    // In the order of StockChoice, which starts at 1: Opened is 2 and so takes index 1.
    static constexpr const char* actions[] = {"uncork", "countglassware", "remopen", "remopenuncork"};
    return actions[static_cast<int>(choice) - 1];
}

QStringList noStockMessage(StockChoice choice, int units, int opened)
{
    QStringList lines;
    if ((choice == StockChoice::Uncork || choice == StockChoice::FinishUncork) && units < 1)
        lines << UIStrings::loc("PUB_Order_StockChoice_NoStock_Unopened");
    if (choice != StockChoice::Uncork && opened < 1)
        lines << UIStrings::loc("PUB_Order_StockChoice_NoStock_Opened");
    return lines;
}

std::optional<StockReply> StockReply::parse(QString text)
{
    text = text.trimmed();
    if (text.isEmpty() || text.startsWith(u'<'))
        return std::nullopt;

    constexpr QLatin1StringView refusal("NOSTK:");
    const bool outOfStock = text.startsWith(refusal);
    // "NOSTK:3;1" gives out of stock, 3 units and 1 opened. A plain "5" gives 5 units and leaves
    // opened unset, which is not the same as 0.
    const QStringList counts = text.sliced(outOfStock ? refusal.size() : 0).split(u';');
    return StockReply{outOfStock, toInt(counts[0]), counts.size() > 1 ? std::optional(toInt(counts[1])) : std::nullopt};
}

} // namespace tarvex
