#pragma once

#include <QSqlDatabase>
#include <QVariantMap>

namespace tarvex::builder {

/// A data base that is put together in memory, so that a failed build leaves no half of one behind.
class Database {
public:
    Database();

    /// The script's statements each end a line with ";".
    void runScript(const QString& filePath);

    /// Gives the new row's id.
    int insert(const QString& table, const QVariantMap& values);

    void saveAs(const QString& filePath);

private:
    QSqlQuery run(const QString& statement, const QVariantList& values = {});

    QSqlDatabase m_connection;
};

} // namespace tarvex::builder
