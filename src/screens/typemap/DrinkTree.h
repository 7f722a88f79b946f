#pragma once

#include "shell/SelDataHeap.h"

#include <QMap>

namespace tarvex {

/// One entry of the type list: a type, the highlights or a tag.
struct TypeChoice {
    QString text;
    int typeId = 0;
    int tagId = 0;
    bool highlight = false;
    /// The number of a tag's picture, or 0.
    int icon = 0;
};

/// Reads what the chosen category offers, given the guest's choices so far.
///
/// The category is a tree of continents, countries and types; or, type first, of types, continents and countries; or
/// a plain list of types. By the glass, only the countries and types marked so are on offer.
class DrinkTree {
public:
    /// Follows \a selection as it changes.
    DrinkTree(const SelDataHeap& selection, bool glassList);

    bool isTypeFirst() const;
    /// Type first, or types alone: the type list is the category's own rather than a country's.
    bool startsWithTypes() const;

    /// Empty when there is none. Type first, it is the chosen type's.
    QJsonObject continent(int id) const;
    /// The countries of a continent, or the types of a country or category, that are on offer.
    QList<QJsonObject> offeredIn(const QJsonObject& node) const;
    /// The ids of the countries on offer, for each continent of the map that has any.
    QMap<int, QList<int>> activeCountries() const;
    /// One country that has the types, tags and highlights of them all.
    QJsonObject allCountriesUnion() const;

    /// The category or the country from which the type list is taken.
    QJsonObject typeSource() const;
    /// \a highlightsWereEmpty says that the guest has just been sent on from highlights of which none was left.
    QList<TypeChoice> typeChoices(bool highlightsWereEmpty) const;

    QString continentTitle() const;
    QString typeListTitle() const;

private:
    bool isTypesOnly() const;
    bool isByTheGlass() const;
    bool offersHighlights(bool highlightsWereEmpty) const;
    QString title(const QJsonObject& article, const QString& place) const;

    const SelDataHeap& m_selection;
    bool m_glassList;
};

} // namespace tarvex
