#pragma once

#include <QSqlDatabase>
#include <QVariant>

namespace tarvex::demo {

/// A short-lived connection to the server's copy of the data base. Nothing is written unless it is committed.
class WorkingCopy {
public:
    explicit WorkingCopy(const QString& filePath);
    ~WorkingCopy();
    Q_DISABLE_COPY_MOVE(WorkingCopy)

    /// Runs a statement and gives the first value of its first row. Null without a row, and after any failure.
    QVariant run(const QString& statement, const QVariantList& values = {});

    /// False when a statement has failed or the changes could not be written.
    bool commit();

private:
    QSqlDatabase m_database;
    bool m_failed = false;
};

} // namespace tarvex::demo
