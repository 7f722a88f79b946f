#pragma once

#include <QJsonObject>
#include <QSet>

// What the menu list offers to narrow and to reword a "list" answer of dishes.
namespace tarvex {

struct MenuFeature {
    int id = 0;
    QString caption;
    /// Only one exclusive feature is chosen at a time.
    bool exclusive = false;

    bool operator==(const MenuFeature&) const = default;
};

/// The features in the order in which the dishes name them, as many as have room in \a width. The highlights come
/// first and on top of that, when any dish is one.
QList<MenuFeature> offeredFeatures(const QJsonObject& answer, int width);

/// The choice after a press on \a pressed, which is one of \a offered.
QSet<int> toggleFeature(QSet<int> chosen, const MenuFeature& pressed, const QList<MenuFeature>& offered);

/// Whether the member \a key is set, or not empty, in any dish.
bool anyDishHas(const QJsonObject& answer, const QString& key);

/// The answer with every dish that has a name in the alternate language under that name.
QJsonObject withAlternateNames(QJsonObject answer);

} // namespace tarvex
