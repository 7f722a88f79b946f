#pragma once

#include <QJsonObject>
#include <QList>
#include <QSet>

// Narrow a "list" answer on the device. Each filter returns the answer with only the rows that pass in its "items".
// The offline engine searches by the same price and letter rules, so a paged list finds what an unpaged one does.
namespace tarvex {

/// From \a from up to, but not including, \a to. A bound of 0 is an open end.
struct PriceRange {
    double from = 0;
    double to = 0;

    /// Goes by the price as a guest reads it, to the cent.
    bool contains(double price) const;

    bool operator==(const PriceRange&) const = default;
};

/// The option ids that a row has in a field, in their order, be they one number or a comma-separated text.
QList<int> optionIdsOf(const QJsonObject& row, int fieldNum);

/// The letter under which a name is listed: its first, upper-cased and without accent. Empty for a blank name.
QString initialOf(const QString& name);

/// Whether a name begins with \a letters, whatever their case and accents.
bool beginsWithLetters(const QString& name, const QString& letters);

/// \a currentFilter holds the chosen option id at each field's number, and at 0 the number, counted from 1, of the
/// chosen price range. 0 stands for no choice.
QJsonObject filterElements(const QList<int>& currentFilter, const QJsonObject& answer,
                           const QList<PriceRange>& priceRanges = {});

/// An empty letter keeps every row.
QJsonObject filterElementsAlphabet(const QString& letter, const QJsonObject& answer);

/// The feature id that stands for a dish's highlight mark.
inline constexpr int highlightFeatureId = 0;

/// Keeps the dishes that have every chosen feature.
QJsonObject filterMenuElements(const QSet<int>& chosenFeatures, const QJsonObject& answer, int fieldNum = 1);

} // namespace tarvex
