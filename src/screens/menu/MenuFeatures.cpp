/*
 * Works out which feature filters a menu answer offers, how a press changes the choice, and how
 * dishes are renamed for the alternate language. The functions keep no state: they take the answer
 * or the choice by value or const reference and return a new result, so the caller has to store
 * it.
 */
#include "screens/menu/MenuFeatures.h"

#include "base/Json.h"
#include "base/ListFilters.h"
#include "config/Settings.h"
#include "config/UIStrings.h"

namespace tarvex {

namespace {

constexpr int featureFieldNum = 1;

bool hasRoomForAnother(qsizetype buttons, int width)
{
    // Counts one place more than the buttons so far, which leaves room for the highlights put in
    // front later. With a separation of 100, an icon width of 50 and a width of 400, the third
    // button needs 350 and fits, while the fourth would need 450.
    return Settings::menuFeatureIconSeparation * (buttons + 1) + Settings::menuFeatureIconWidth < width;
}

} // namespace

QList<MenuFeature> offeredFeatures(const QJsonObject& answer, int width)
{
    const QJsonValue descriptors = filterByField(answer["fields"], "num", featureFieldNum).value(0).value("items");
    QList<MenuFeature> features;
    QSet<int> met;
    for (const QJsonObject& dish : records(answer["items"])) {
        for (const int id : optionIdsOf(dish, featureFieldNum)) {
            if (met.contains(id) || !hasRoomForAnother(features.size(), width))
                continue;
            met << id;
            // An id without a descriptor still gets a button, with an empty caption and not
            // exclusive.
            const QJsonObject descriptor = filterById(descriptors, id).value_or(QJsonObject());
            features.append({id, toText(descriptor["text"]), isTruthy(descriptor["excl"])});
        }
    }
    if (anyDishHas(answer, "highlight"))
        features.prepend(
            {highlightFeatureId, UIStrings::loc("PUB_Highlight_Ct" + QString::number(Settings::ctMenu_Num))});
    return features;
}

QSet<int> toggleFeature(QSet<int> chosen, const MenuFeature& pressed, const QList<MenuFeature>& offered)
{
    if (chosen.remove(pressed.id))
        return chosen;
    // Exclusive features displace each other, the rest combine freely. If 3 and 5 are exclusive
    // and {3, 7} is chosen, pressing 5 gives {5, 7}.
    for (const MenuFeature& other : offered) {
        if (pressed.exclusive && other.exclusive)
            chosen.remove(other.id);
    }
    return chosen << pressed.id;
}

bool anyDishHas(const QJsonObject& answer, const QString& key)
{
    return std::ranges::any_of(records(answer["items"]), [&](const QJsonObject& dish) { return isTruthy(dish[key]); });
}

QJsonObject withAlternateNames(QJsonObject answer)
{
    QJsonArray dishes;
    for (QJsonObject dish : records(answer.value("items"))) {
        if (const QString name = toText(dish.value("name_altlang")); !name.isEmpty())
            dish["name"] = name;
        dishes << dish;
    }
    answer["items"] = dishes;
    return answer;
}

} // namespace tarvex
