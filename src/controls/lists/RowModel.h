#pragma once

#include <QAbstractListModel>

namespace tarvex {

/// The rows of a touch list. A delegate gets its row whole, as "entry".
class RowModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const QVariantList& entries() const { return m_entries; }
    void replace(const QVariantList& entries);
    void insert(int before, const QVariantList& entries);
    void removeLast();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QVariantList m_entries;
};

} // namespace tarvex
