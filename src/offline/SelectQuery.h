#pragma once

#include "offline/Sql.h"

#include <QJsonValue>
#include <QStringList>
#include <QVariantList>

namespace tarvex {

/// The text of a statement, and a value for each "?" in it.
struct Statement {
    QString text;
    QVariantList values;
};

/// One SELECT statement in the making. It is a value: a copy of the conditions of a list starts each query about it.
/// Expressions are made of the pieces in Sql.h.
class SelectQuery {
public:
    explicit SelectQuery(const QString& table);
    /// Selects from the result of \a source, which goes by the name of its own table.
    static SelectQuery over(const SelectQuery& source);

    const QString& table() const { return m_table; }
    QString column(const QString& name) const { return Sql::column(m_table, name); }

    /// Adds a result column and returns its position in a row.
    int select(const QString& expression);
    int selectAs(const QString& expression, const QString& name);
    int selectColumn(const QString& name) { return select(column(name)); }
    void distinct() { m_distinct = true; }

    // All conditions must hold.
    void addCondition(const QString& condition);
    void addQueryCriteria(const QString& columnName, int value);
    void addQueryCriteria(const QString& columnName, const QString& value);
    void addQueryCriteriaIn(const QString& columnName, const QList<int>& values);
    void addQueryCriteriaIn(const QString& columnName, const SelectQuery& values);
    void addQueryCriteriaNotIn(const QString& columnName, const SelectQuery& values);
    /// For values as they were read from \a expression.
    void addStoredValueCriteria(const QString& expression, const QList<QJsonValue>& values);
    /// Keeps the rows that are related to any of these rows of \a fieldTable.
    void addMultiFieldCriteria(const QString& fieldTable, const QList<int>& ids);

    // All joins are left outer joins. Asking for one again adds nothing.
    void addJoinTable(const QString& table, const QString& condition, const QString& alias = {});
    /// Joins the result of \a source, which goes by the name of its own table.
    void addJoinQuery(const SelectQuery& source, const QString& condition);
    /// Joins the row of \a table to which the query's own table refers.
    void addJoinFieldDataTable(const QString& table);

    void groupBy(const QString& expression, const QString& having);
    /// Appends an ordering term.
    void orderBy(const QString& term) { m_order << term; }
    void limit(int count);

    Statement statement() const;

private:
    void addJoin(const QString& source, const QString& condition, const QVariantList& values);
    void addSubqueryCriteria(const QString& columnName, const QString& comparison, const SelectQuery& values);

    QString m_table;
    QString m_source;
    QStringList m_columns;
    QStringList m_joins;
    QStringList m_conditions;
    QString m_grouping;
    QStringList m_order;
    QString m_limit;
    // In the order of the statement's text.
    QVariantList m_sourceValues;
    QVariantList m_joinValues;
    QVariantList m_values;
    bool m_distinct = false;
};

// The naming rules of the schema.

/// The column that refers to a row of \a table.
QString idColumnOf(const QString& table);
/// The table with the translations of \a table. A look-up table's translated name has the same name.
QString textTableOf(const QString& table);
QString relationTableOf(const QString& itemTable, const QString& table);
/// The table to which a column refers. Any other name stays as it is.
QString tableNameFromField(const QString& column);
/// The condition that \a reference holds the id of the current row of \a table, whichever way each of them stores it.
/// SQLite still finds that row by its key.
QString refersTo(const QString& reference, const QString& table);

} // namespace tarvex
