/*
 * Collects the parts of one SELECT and lets statement() put them together in the order SQL
 * demands. Bound values are matched to their question marks by position, so they are kept in three
 * lists, for the source, the joins and the conditions, and are joined in that same order. The
 * positions that select() returns are the indexes at which a result row holds its values. The free
 * functions at the end derive the names of id columns, text tables and relation tables.
 */
#include "offline/SelectQuery.h"

#include "config/DbNames.h"
#include "offline/PhpHelper.h"

namespace tarvex {

using namespace DbNames;
using namespace Qt::StringLiterals;

SelectQuery::SelectQuery(const QString& table)
    : m_table(table)
    , m_source(Sql::name(table))
{}

SelectQuery SelectQuery::over(const SelectQuery& source)
{
    // The inner statement is given the name of its original table, so columns can be addressed
    // from outside as before. Only those that the inner query selects can be reached.
    const Statement inner = source.statement();
    SelectQuery query(source.m_table);
    query.m_source = u"(%1) AS %2"_s.arg(inner.text, query.m_source);
    query.m_sourceValues = inner.values;
    return query;
}

int SelectQuery::select(const QString& expression)
{
    // An expression selected again keeps its first position: selecting a, b and a gives 0, 1 and
    // 0.
    if (!m_columns.contains(expression))
        m_columns << expression;
    return static_cast<int>(m_columns.indexOf(expression));
}

int SelectQuery::selectAs(const QString& expression, const QString& name)
{
    return select(expression + " AS "_L1 + Sql::name(name));
}

void SelectQuery::addCondition(const QString& condition)
{
    // The parentheses keep an OR inside the condition from mixing with the AND that links it to
    // the others.
    m_conditions << u'(' + condition + u')';
}

void SelectQuery::addQueryCriteria(const QString& columnName, int value)
{
    m_conditions << Sql::equals(column(columnName), value);
}

void SelectQuery::addQueryCriteria(const QString& columnName, const QString& value)
{
    // A text is bound as a value, unlike the integer in the overload above, which becomes part of
    // the statement's text.
    addStoredValueCriteria(column(columnName), {value});
}

void SelectQuery::addQueryCriteriaIn(const QString& columnName, const QList<int>& values)
{
    // A single id becomes a plain comparison. An empty list falls through to "IN ()", which SQLite
    // accepts and which matches no row.
    if (values.size() == 1) {
        addQueryCriteria(columnName, values.first());
        return;
    }
    // Written out, because there may be more of them than SQLite binds.
    m_conditions << u"%1 IN (%2)"_s.arg(Sql::asInteger(column(columnName)), commaSeparated(values));
}

void SelectQuery::addQueryCriteriaIn(const QString& columnName, const SelectQuery& values)
{
    addSubqueryCriteria(columnName, u"IN"_s, values);
}

void SelectQuery::addQueryCriteriaNotIn(const QString& columnName, const SelectQuery& values)
{
    addSubqueryCriteria(columnName, u"NOT IN"_s, values);
}

void SelectQuery::addSubqueryCriteria(const QString& columnName, const QString& comparison, const SelectQuery& values)
{
    // The cast also keeps SQLite from guessing that few rows remain, for each of which it would then scan whichever
    // joined table has no index.
    const Statement inner = values.statement();
    m_conditions << u"%1 %2 (%3)"_s.arg(Sql::asInteger(column(columnName)), comparison, inner.text);
    // The inner values must be appended together with the inner text, or the question marks of
    // later conditions would receive the wrong ones.
    m_values << inner.values;
}

void SelectQuery::addStoredValueCriteria(const QString& expression, const QList<QJsonValue>& values)
{
    // Three values give "IN (?,?,?)". The expression is not cast, so it is compared in the form in
    // which it is stored.
    m_conditions << u"%1 IN (%2)"_s.arg(expression, QStringList(values.size(), u"?"_s).join(u','));
    for (const QJsonValue& value : values)
        m_values << value.toVariant();
}

void SelectQuery::addMultiFieldCriteria(const QString& fieldTable, const QList<int>& ids)
{
    // The relation table is asked in a subquery and not joined, so an item related to several of
    // the ids still appears once.
    SelectQuery related(relationTableOf(m_table, fieldTable));
    related.selectColumn(idColumnOf(m_table));
    related.addQueryCriteriaIn(idColumnOf(fieldTable), ids);
    addQueryCriteriaIn(FLD_Common_Id, related);
}

void SelectQuery::addJoinTable(const QString& table, const QString& condition, const QString& alias)
{
    const QString source = alias.isEmpty() ? Sql::name(table) : Sql::name(table) + " AS "_L1 + Sql::name(alias);
    addJoin(source, condition, {});
}

void SelectQuery::addJoinQuery(const SelectQuery& source, const QString& condition)
{
    const Statement inner = source.statement();
    addJoin(u"(%1) AS %2"_s.arg(inner.text, Sql::name(source.m_table)), condition, inner.values);
}

void SelectQuery::addJoin(const QString& source, const QString& condition, const QVariantList& values)
{
    const QString join = u" LEFT JOIN %1 ON %2"_s.arg(source, condition);
    // An identical join is skipped along with its values, since its question marks are not in the
    // text a second time. This lets several methods ask for the same table independently. Joins
    // keep the order in which they were added, so one that refers to another must come after it.
    if (m_joins.contains(join))
        return;
    m_joins << join;
    m_joinValues << values;
}

void SelectQuery::addJoinFieldDataTable(const QString& table)
{
    // The query's own table is already the source, so it needs no join.
    if (table != m_table)
        addJoinTable(table, refersTo(column(idColumnOf(table)), table));
}

void SelectQuery::groupBy(const QString& expression, const QString& having)
{
    // A second call replaces the first grouping, and the HAVING part is written in any case, so it
    // needs a real condition.
    m_grouping = u" GROUP BY %1 HAVING %2"_s.arg(expression, having);
}

void SelectQuery::limit(int count)
{
    // A negative count means no limit to SQLite, but the clause is still written. A later call
    // replaces an earlier one.
    m_limit = " LIMIT "_L1 + QString::number(count);
}

Statement SelectQuery::statement() const
{
    // At least one column must have been selected by now, or the text is not valid SQL. Building
    // it changes nothing in the query, which can be extended and asked again.
    QString text = m_distinct ? u"SELECT DISTINCT "_s : u"SELECT "_s;
    text += m_columns.join(", "_L1) + " FROM "_L1 + m_source + m_joins.join(QString());
    if (!m_conditions.isEmpty())
        text += " WHERE "_L1 + m_conditions.join(" AND "_L1);
    text += m_grouping;
    if (!m_order.isEmpty())
        text += " ORDER BY "_L1 + m_order.join(", "_L1);
    return {text + m_limit, m_sourceValues + m_joinValues + m_values};
}

QString idColumnOf(const QString& table)
{
    return FLD_Common_IdPref + table;
}

QString textTableOf(const QString& table)
{
    return table + TBL_Text_Suff;
}

QString relationTableOf(const QString& itemTable, const QString& table)
{
    return itemTable + TBL_Rel_Sep + table;
}

QString tableNameFromField(const QString& column)
{
    // Undoes idColumnOf(), while a column without the prefix keeps its name.
    return column.startsWith(FLD_Common_IdPref) ? column.sliced(FLD_Common_IdPref.size()) : column;
}

QString refersTo(const QString& reference, const QString& table)
{
    // Compared with a number, an id that is stored as a text is read as one.
    return Sql::column(table, FLD_Common_Id) + " = "_L1 + Sql::asInteger(reference);
}

} // namespace tarvex
