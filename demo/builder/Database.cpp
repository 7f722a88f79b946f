/*
 * Puts a SQLite data base together in memory and writes it to a file at the end. Every statement
 * goes through run(), which turns a failure into a SourceError that names the statement.
 */
#include "builder/Database.h"

#include "builder/Sheet.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace tarvex::builder {

// This takes Qt's default connection, so a second Database alive at the same time would displace
// the first.
Database::Database()
    : m_connection(QSqlDatabase::addDatabase("QSQLITE"))
{
    m_connection.setDatabaseName(":memory:");
    if (!m_connection.open())
        throw SourceError(m_connection.lastError().text());
}

void Database::runScript(const QString& filePath)
{
    for (const QString& statement : readText(filePath).split(";\n", Qt::SkipEmptyParts))
        run(statement);
}

int Database::insert(const QString& table, const QVariantMap& values)
{
    // keys() and values() of a map come in the same order, so each mark meets its own column.
    const QString marks = QStringList(values.size(), "?").join(", ");
    const QString statement =
        QString("INSERT INTO `%1` (`%2`) VALUES (%3)").arg(table, values.keys().join("`, `"), marks);
    return run(statement, values.values()).lastInsertId().toInt();
}

void Database::saveAs(const QString& filePath)
{
    // VACUUM INTO refuses a target that already has content.
    QFile::remove(filePath);
    run("VACUUM INTO ?", {filePath});
}

QSqlQuery Database::run(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(m_connection);
    const bool prepared = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!prepared || !query.exec())
        throw SourceError(query.lastError().text() + " in: " + statement);
    return query;
}

} // namespace tarvex::builder
