#pragma once

#include "offline/jsongen/JsonGen.h"

namespace tarvex {

/// The choices by which a guest reaches the items of one drinks category, with their highlight, glass and tag marks.
class CategoryTree {
public:
    enum class Shape {
        /// Just types.
        Types,
        /// Continents, their countries, their types.
        CountryFirst,
        /// Types, their continents, their countries.
        TypeFirst,
    };

    CategoryTree(const JsonGen& gen, const Category& category, Shape shape);

    /// The members that it adds to the category's entry.
    QJsonObject toJson() const;

private:
    /// Stands for all items that agree in these. An id is 0 where they have none.
    struct Leaf {
        int continent = 0;
        int country = 0;
        QJsonValue countryName;
        int type = 0;
        QJsonValue typeName;
        QJsonValue typeOrder;
        bool highlighted = false;
        bool byTheGlass = false;
    };
    using Leaves = QList<Leaf>;

    struct TagUse {
        int id = 0;
        int country = 0;
        int type = 0;
        QJsonValue name;
        int icon = 0;
    };

    SelectQuery offeredItems() const;
    Leaves readLeaves() const;
    QList<TagUse> readTags() const;

    QJsonArray plainTypes() const;
    QJsonArray typesWithContinents() const;
    QJsonArray continents(const Leaves& leaves) const;
    QJsonObject country(const Leaves& leaves) const;
    QJsonObject type(const Leaves& leaves) const;
    QJsonArray tags(const std::function<bool(const TagUse&)>& belongs) const;
    bool hasHighlightInGlassCountry() const;

    const JsonGen& m_gen;
    Category m_category;
    Shape m_shape;
    bool m_withGlass;
    bool m_withTags;
    Leaves m_leaves;
    QList<TagUse> m_tags;
};

} // namespace tarvex
