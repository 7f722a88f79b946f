#include "screens/list/ListQueries.h"

#include "base/Text.h"
#include "config/CategoryType.h"
#include "config/UIStrings.h"
#include "screens/Titles.h"

namespace tarvex {

using Titles::fromPlace;
using UIStrings::loc;

namespace {

QString categoryText(const SelDataHeap& choices)
{
    return Titles::nameOf(choices.ctData);
}

QString titleOfType(const SelDataHeap& choices)
{
    const QString type = toText(choices.typeData["text"]);
    const QString country = toText(choices.countryData["text"]);
    const bool typeFirst = isTruthy(choices.ctData["typefirst"]);
    if (choices.allCountries)
        return typeFirst ? type : replaceValues(loc("PUB_Title_sType_sArticle"), {type, categoryText(choices)});
    if (categoryTypeOf(choices.ctData) == CategoryType::UnitsWithoutMap)
        return type;
    if (typeFirst)
        return fromPlace(type, country);
    return replaceValues(loc("PUB_Title_sType_sArticle_From_sPlace"), {type, categoryText(choices), country});
}

QString titleOfSelection(const SelDataHeap& choices)
{
    const QString country = choices.worldHighlight ? QString() : toText(choices.countryData["text"]);
    return (country.isEmpty() ? categoryText(choices) : fromPlace(categoryText(choices), country)) + ": "
           + (choices.highlight ? loc("PUB_Highlight_Ct" + QString::number(choices.ctId)) : choices.tagText);
}

} // namespace

FormFields listQuery(const SelDataHeap& choices, bool glassList)
{
    FormFields query{{"query", "list"}, {"lang", choices.langId}, {"pagsupport", 1}, {"ct", choices.ctId}};
    if (choices.allCountries)
        query.set("allcountries", 1);
    else if (!choices.worldHighlight && choices.countryId > 0)
        query.set("country", choices.countryId);

    if (choices.highlight)
        query.set("hl", 1);
    else if (choices.tagId != 0)
        query.set("tagid", choices.tagId);
    else
        query.set("type", choices.typeId);

    if (glassList)
        query.set("gl", 1);
    return query.set("invct", 1);
}

FormFields searchQuery(const SelDataHeap& choices, const QList<PriceRange>& priceRanges)
{
    FormFields query = choices.params;
    for (int num = 1; num < choices.currentFilter.size(); ++num) {
        if (choices.currentFilter[num] > 0)
            query.set("field" + QString::number(num), choices.currentFilter[num]);
    }
    if (!choices.currentFilterInitial.isEmpty())
        query.set("initial", choices.currentFilterInitial);

    const auto [from, to] = priceRanges.value(choices.currentFilter.value(0) - 1);
    if (from > 0)
        query.set("price_from", toText(from));
    if (to > 0)
        query.set("price_to", toText(to));
    return query;
}

QString listTitle(const SelDataHeap& choices, bool glassList)
{
    const QString title = choices.highlight || choices.tagId != 0 ? titleOfSelection(choices) : titleOfType(choices);
    return Titles::byTheGlass(title, choices.ctData, glassList);
}

} // namespace tarvex
