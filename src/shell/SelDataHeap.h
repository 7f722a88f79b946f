#pragma once

#include "base/FormFields.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace tarvex {

/// The guest's choices so far, and the parts of earlier answers that later screens need. An id of 0 and an empty
/// object stand for none.
struct SelDataHeap {
    // The content language

    int langId = 0;
    QString langCode;

    // Category, map and type

    int ctId = 0;
    int continentId = 0;
    int countryId = 0;
    int typeId = 0;
    int tagId = 0;
    QJsonObject ctData;
    QJsonObject continentData;
    QJsonObject countryData;
    QJsonObject typeData;
    QString tagText;
    bool mapDisabled = false;
    bool allCountries = false;
    bool highlight = false;
    /// The highlights are those of the whole world, not of one country.
    bool worldHighlight = false;
    bool initialHighlightsShown = false;
    bool initialHighlightsSkipped = false;
    bool backFromHighlightsNoResults = false;

    // Lists and their filters

    FormFields params;
    /// The server-side search of a paged list.
    FormFields searchParams;
    FormFields menuPairingParams;
    /// The list is paged, so filters and letters go to the server.
    bool longList = false;
    QJsonArray filterData;
    /// The chosen option's id by field number; at 0 the number, from 1, of the chosen price range.
    QList<int> currentFilter;
    QStringList currentFilterText;
    QString currentFilterInitial;
    int currentFilterInitial_xPos = 0;
    /// The letters that have items in the current list.
    QString currentInitials;
    /// Of the offline copy. Online the pattern is a content text.
    QString currencyPattern;

    // The item and the food menu

    int articleId = 0;
    QJsonObject articleData;
    int menuTypeId = 0;
    QString menuTypeName;
    int menuArticleId = 0;
    /// The ids of the features by which the dishes are filtered.
    QSet<int> menuFeatures;
    /// The dish tiles show their names in the alternate language.
    bool menuAltLanguage = false;

    void clearFilters()
    {
        currentFilter.clear();
        currentFilterText.clear();
        currentFilterInitial.clear();
        currentInitials.clear();
    }
};

} // namespace tarvex
