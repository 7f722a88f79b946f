#pragma once

#include <QStringList>

#include <optional>

namespace tarvex {

/// What an order of glasses or shots does to the bottles.
enum class StockChoice { Uncork = 1, Opened, Finish, FinishUncork };

/// The action that the data server knows the choice by.
QString actionOf(StockChoice choice);

/// What the cellar lacks for the choice, a line each. Empty when it can be carried out.
QStringList noStockMessage(StockChoice choice, int units, int opened);

/// The counts that the data server reports after a staff action.
struct StockReply {
    bool outOfStock = false;
    int units = 0;
    std::optional<int> opened;

    /// Nothing when the action failed, which a server's error page also means.
    static std::optional<StockReply> parse(QString text);

    bool operator==(const StockReply&) const = default;
};

} // namespace tarvex
