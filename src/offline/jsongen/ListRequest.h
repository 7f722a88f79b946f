#pragma once

#include "offline/jsongen/Field.h"

namespace tarvex {

/// Which list a "list" request asks for, before any search narrows it, and what its rows show.
struct ListRequest {
    explicit ListRequest(const JsonGen& gen);

    /// The items of the list, each once.
    SelectQuery listedItems() const;
    /// The category's items that can be ordered; in a list of highlights, only those.
    SelectQuery availableItems() const;

    /// Whether the list is one of highlights, of all countries, of a tag or of a dish's pairings.
    bool crossesTypes() const;
    /// Whether the list gets a country or a type filter beyond its list fields.
    bool appendsCountry() const;
    bool appendsType() const;
    bool hasSelectionField(const QString& table) const;

    /// The column of the price that a row shows first.
    QString listPriceColumn() const;

    const JsonGen& gen;
    const Category& category;
    bool highlightsOnly;
    bool byTheGlass;
    /// The ids of a dish's pairings, comma-separated; empty for any other list.
    QString pairing;
    bool hidePrice;
    bool showAltLangButton;

    QList<Field> categoryFields;
    /// The fields of a row, each at its number. The first is the name.
    QList<Field> listFields;
    std::optional<Field> priceField;
    std::optional<Field> dateField;

private:
    void addTagCriteria(SelectQuery& items) const;
};

} // namespace tarvex
