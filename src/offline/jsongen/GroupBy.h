#pragma once

#include <QHash>
#include <QList>

#include <functional>

namespace tarvex {

/// Gathers the elements that share an id. Groups come in the order in which their ids first appear.
template <typename T, typename IdOf>
QList<QList<T>> groupBy(const QList<T>& elements, IdOf idOf)
{
    QList<QList<T>> groups;
    QHash<int, qsizetype> positions;
    for (const T& element : elements) {
        const int id = std::invoke(idOf, element);
        if (!positions.contains(id)) {
            positions.insert(id, groups.size());
            groups.emplace_back();
        }
        groups[positions[id]] << element;
    }
    return groups;
}

} // namespace tarvex
