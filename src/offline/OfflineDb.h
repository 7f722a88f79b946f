#pragma once

#include "offline/CustomSettings.h"
#include "offline/SelectQuery.h"

#include <QJsonObject>
#include <QSet>

#include <functional>
#include <optional>

namespace tarvex {

/// The values of one result row, at the positions that SelectQuery::select() gave out.
using DbRow = QList<QJsonValue>;

/// The local SQLite copy of the account's content, opened read-only. It belongs to the thread that creates it.
///
/// A file that cannot be opened shows only at the first statement. A statement that fails throws OfflineError and
/// closes the connection for good. The file is taken not to change while it is open.
class OfflineDb {
public:
    /// \a baseLanguage is the content language that stands in for missing translations; 0 when none is given.
    OfflineDb(const QString& filePath, int baseLanguage);
    ~OfflineDb();
    Q_DISABLE_COPY_MOVE(OfflineDb)

    void close();

    /// \a observer sees every statement before it runs.
    void setStatementObserver(std::function<void(const Statement&)> observer) { m_observer = std::move(observer); }

    // Results

    void forEachRow(const SelectQuery& query, const std::function<void(const DbRow&)>& take);
    QList<DbRow> getQueryRows(const SelectQuery& query);
    /// Empty when there is no row, so that value() gives null for every column.
    DbRow getQuerySingleRow(SelectQuery query);
    QJsonValue getQueryValue(SelectQuery query, const QString& column);
    QJsonValue getQueryValueById(const QString& table, const QString& column, int id);

    const CustomSettings& settings();
    QJsonObject getFontSizes(const QString& screen);

    // Languages

    int baseLanguage() const { return m_baseLanguage > 0 ? m_baseLanguage : 1; }
    /// 0 when no language has the code.
    int getLanguageIdFromCode(const QString& code);
    int queryLang() const { return m_queryLang; }
    /// Also finds out which names are multilingual in the category \a ct, or in any category when that is 0.
    void setQueryLang(int lang, int ct = 0);
    /// For a look-up table, or a column of an item table.
    bool isMultilang(const QString& name) const { return m_multilangNames.contains(name); }

    /// Joins the translations of \a table, the query's own or one that is joined, into the query language.
    void addJoinTextTableTo(SelectQuery& query, const QString& table);
    /// Joins a look-up table to \a query, and returns the expression of its name in the query language.
    QString joinLookupName(SelectQuery& query, const QString& table);
    /// The expression of a column of the query's item table, whose translations are joined if it lies among them.
    QString joinItemColumn(SelectQuery& query, const QString& column);

    /// The name of a look-up row, or the \a column of an item, in the language that stands in for the query language.
    /// Null when there is none, and the empty text when the name is not multilingual.
    QJsonValue getBaseLanguageString(const QString& table, int id, const QString& column = {});

private:
    /// How the rows of a table store the ids of those to which they refer. SQLite takes a number and a text for two
    /// different values, and a column without a type keeps each as it was written.
    enum class IdStorage { Numbers, Texts, Both };

    void run(const Statement& statement, const std::function<void(const DbRow&)>& take);
    const QStringList& columnsOf(const QString& table);
    bool hasColumn(const QString& table, const QString& column)
    {
        return columnsOf(table).contains(column, Qt::CaseInsensitive);
    }
    IdStorage idStorage(const QString& table, const QString& column);
    int alternateBaseLanguage() const;

    QString m_connectionName;
    int m_baseLanguage;
    int m_queryLang = 2;
    QSet<QString> m_multilangNames;
    std::function<void(const Statement&)> m_observer;

    std::optional<CustomSettings> m_settings;
    QHash<QString, QStringList> m_columnsByTable;
    /// By the column.
    QHash<QString, IdStorage> m_idStorage;
    /// By the statement that read them. One by one, a long untranslated list would scan its table for every row.
    QHash<QString, QHash<int, QJsonValue>> m_baseLanguageTexts;
};

} // namespace tarvex
