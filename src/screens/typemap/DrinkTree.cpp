/*
 * Answers questions about the chosen category by reading the selection's JSON anew at each call,
 * so nothing here has to be refreshed when a choice changes. Whether the category is type first or
 * types only decides which node the continents and the types are read from. offeredIn is the
 * shared filter; the active countries, the merged country and the type choices are built on it.
 */
#include "screens/typemap/DrinkTree.h"

#include "base/Json.h"
#include "base/Text.h"
#include "config/CategoryType.h"
#include "config/UIStrings.h"
#include "controls/map/WorldOutlines.h"
#include "screens/Titles.h"

namespace tarvex {

namespace {

// The first entry with an id wins and later ones are dropped, so entries stay in the order in
// which they first appeared.
void appendNew(QList<QJsonObject>& known, const QList<QJsonObject>& entries)
{
    for (const QJsonObject& entry : entries) {
        const auto isSame = [&entry](const QJsonObject& other) { return looselyEqual(other["id"], entry["id"]); };
        if (std::ranges::none_of(known, isSame))
            known << entry;
    }
}

QJsonArray toArray(const QList<QJsonObject>& entries)
{
    QJsonArray array;
    std::ranges::copy(entries, std::back_inserter(array));
    return array;
}

} // namespace

// Keeps a reference, so the selection must outlive the tree.
DrinkTree::DrinkTree(const SelDataHeap& selection, bool glassList)
    : m_selection(selection)
    , m_glassList(glassList)
{}

bool DrinkTree::isTypeFirst() const
{
    // A types-only category never counts as type first, even with the flag set, so the two modes
    // exclude each other.
    return isTruthy(m_selection.ctData["typefirst"]) && !isTypesOnly();
}

bool DrinkTree::startsWithTypes() const
{
    return isTypeFirst() || isTypesOnly();
}

QJsonObject DrinkTree::continent(int id) const
{
    // Type first, the continents hang below the chosen type, so typeData has to be set before they
    // are asked for.
    const QJsonObject& root = isTypeFirst() ? m_selection.typeData : m_selection.ctData;
    return filterById(root["items"], id).value_or(QJsonObject());
}

QList<QJsonObject> DrinkTree::offeredIn(const QJsonObject& node) const
{
    QList<QJsonObject> entries = records(node["items"]);
    if (isByTheGlass())
        entries.removeIf([](const QJsonObject& entry) { return !isTruthy(entry["glass"]); });
    return entries;
}

QMap<int, QList<int>> DrinkTree::activeCountries() const
{
    QMap<int, QList<int>> active;
    for (int id = 1; id <= WorldOutlines::continentCount; ++id) {
        // The key is created only when a country is found, so keys() holds just the continents
        // with something on offer.
        for (const QJsonObject& country : offeredIn(continent(id)))
            active[id] << toInt(country["id"]);
    }
    return active;
}

QJsonObject DrinkTree::allCountriesUnion() const
{
    QList<QJsonObject> types;
    QList<QJsonObject> tags;
    bool highlights = false;
    for (const QJsonObject& continent : records(m_selection.ctData["items"])) {
        for (const QJsonObject& country : records(continent["items"])) {
            highlights |= isTruthy(country["highlights"]);
            appendNew(types, offeredIn(country));
            appendNew(tags, records(country["tags"]));
        }
    }
    // An order of 0 means unordered and goes last: 3, 0, 1 becomes 1, 3, 0. The stable sort keeps
    // equal orders in their order of appearance.
    std::ranges::stable_sort(types, {}, [](const QJsonObject& type) {
        const double order = toNumber(type["order"]);
        return std::pair(order == 0, order);
    });
    return {{"items", toArray(types)}, {"tags", toArray(tags)}, {"highlights", highlights}};
}

QJsonObject DrinkTree::typeSource() const
{
    return startsWithTypes() ? m_selection.ctData : m_selection.countryData;
}

QList<TypeChoice> DrinkTree::typeChoices(bool highlightsWereEmpty) const
{
    const QJsonObject source = typeSource();
    QList<TypeChoice> choices;
    for (const QJsonObject& type : offeredIn(source))
        choices.append({.text = toText(type["text"]), .typeId = toInt(type["id"])});
    // The list runs types, highlights, tags. Types pass the by-the-glass filter, tags do not.
    if (offersHighlights(highlightsWereEmpty)) {
        const QString text = UIStrings::loc("PUB_Highlight_Ct" + QString::number(m_selection.ctId));
        choices.append({.text = text, .highlight = true});
    }
    for (const QJsonObject& tag : records(source["tags"]))
        choices.append({.text = toText(tag["text"]), .tagId = toInt(tag["id"]), .icon = toInt(tag["icon"])});
    return choices;
}

QString DrinkTree::continentTitle() const
{
    return title(isTypeFirst() ? m_selection.typeData : m_selection.ctData, toText(m_selection.continentData["text"]));
}

QString DrinkTree::typeListTitle() const
{
    // A merged country has no text of its own and a category's own list has no country, so both
    // get a title without a place.
    const bool ofOneCountry = !startsWithTypes() && !m_selection.allCountries;
    return title(m_selection.ctData, ofOneCountry ? toText(m_selection.countryData["text"]) : QString());
}

bool DrinkTree::isTypesOnly() const
{
    return categoryTypeOf(m_selection.ctData) == CategoryType::UnitsWithoutMap;
}

bool DrinkTree::isByTheGlass() const
{
    return m_glassList && categoryTypeOf(m_selection.ctData) == CategoryType::Wines;
}

bool DrinkTree::offersHighlights(bool highlightsWereEmpty) const
{
    // With highlights_option, a type-first category offers highlights until the initial ones have
    // been shown, whatever the source says. Otherwise the source must have some, and a guest sent
    // back from empty highlights gets the entry again only for all countries.
    if (isTypeFirst() && isTruthy(m_selection.ctData["highlights_option"]))
        return !m_selection.initialHighlightsShown;
    return isTruthy(typeSource().value("highlights")) && (!highlightsWereEmpty || m_selection.allCountries);
}

QString DrinkTree::title(const QJsonObject& article, const QString& place) const
{
    const QString name = Titles::nameOf(article);
    return Titles::byTheGlass(place.isEmpty() ? name : Titles::fromPlace(name, place), m_selection.ctData, m_glassList);
}

} // namespace tarvex
