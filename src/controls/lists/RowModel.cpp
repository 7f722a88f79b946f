/*
 * Holds the rows of a list as variants and reports each change to the views between the begin and
 * end calls that Qt asks for.
 */
#include "controls/lists/RowModel.h"

namespace tarvex {

namespace {

constexpr int entryRole = Qt::UserRole;

} // namespace

void RowModel::replace(const QVariantList& entries)
{
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

void RowModel::insert(int before, const QVariantList& entries)
{
    // An empty list would announce a last row ahead of the first. Three entries before row 2 are
    // announced as rows 2 to 4.
    if (entries.isEmpty())
        return;
    beginInsertRows({}, before, before + static_cast<int>(entries.size()) - 1);
    m_entries = m_entries.first(before) + entries + m_entries.sliced(before);
    endInsertRows();
}

// Needs at least one row.
void RowModel::removeLast()
{
    beginRemoveRows({}, rowCount() - 1, rowCount() - 1);
    m_entries.removeLast();
    endRemoveRows();
}

int RowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    return role == entryRole ? m_entries.value(index.row()) : QVariant();
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    return {{entryRole, "entry"}};
}

} // namespace tarvex
