/*
 * Wraps one SQLite transaction, which the constructor begins, run() works in and commit() ends.
 * They share m_failed: after one failure, later statements are skipped and commit() refuses.
 */
#include "server/WorkingCopy.h"

#include <QFile>
#include <QSqlQuery>
#include <QUuid>

namespace tarvex::demo {

WorkingCopy::WorkingCopy(const QString& filePath)
    : m_database(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString()))
{
    m_database.setDatabaseName(filePath);
    // SQLite would create a missing file, so its existence is tested before it is opened.
    m_failed = !QFile::exists(filePath) || !m_database.open() || !m_database.transaction();
}

WorkingCopy::~WorkingCopy()
{
    const QString name = m_database.connectionName();
    // removeDatabase() expects that no object uses the connection any more, so the member is
    // emptied first.
    m_database = {};
    QSqlDatabase::removeDatabase(name);
}

QVariant WorkingCopy::run(const QString& statement, const QVariantList& values)
{
    if (m_failed)
        return {};
    QSqlQuery query(m_database);
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    m_failed = !query.exec();
    return query.next() ? query.value(0) : QVariant();
}

bool WorkingCopy::commit()
{
    return !m_failed && m_database.commit();
}

} // namespace tarvex::demo
