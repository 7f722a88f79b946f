#pragma once

#include <QJsonObject>
#include <QList>
#include <QRectF>

// The rules of the start flow that need no display.
namespace tarvex {

/// The content language of a "lang" answer that leaves the guest no choice. \a previous is the id in force, or 0.
int onlyLanguageId(const QJsonObject& answer, int previous);

/// What a "type" answer has to offer.
struct Offer {
    enum class Next { FoodMenu, NotFound, EatOrDrink, OnlyCategory, CategoryList };
    enum class Wish { Undecided, Drink };

    /// The categories that have items, in order.
    QList<QJsonObject> drinks;
    bool menuAvailable = false;

    static Offer of(const QJsonObject& answer);
    Next next(Wish wish) const;
};

/// Where \a count buttons of one size lie on a screen: each in the middle of its column, in one row or, when they are
/// more than \a mostInOneRow, in two, and all of them centred vertically. Buttons too wide for their columns shrink.
QList<QRectF> layOutRows(qsizetype count, qsizetype mostInOneRow, QSizeF button, QSizeF screen);

} // namespace tarvex
