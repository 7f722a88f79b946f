#pragma once

#include "builder/Database.h"
#include "builder/Phrasebook.h"
#include "builder/Sheet.h"

namespace tarvex::builder {

/// Fills the data base from a folder of sheets, each named after its table. demo/README.md explains their columns.
class TableLoader {
public:
    TableLoader(Database& database, const Phrasebook& phrases, const QString& folder);

    void loadAll();

private:
    void loadRow(const QString& table, const Sheet::Row& row);
    void loadRelations(const QString& table, int id, const Sheet::Row& row);
    void loadTranslations(const QString& table, int id, const Sheet::Row& row);

    /// The id of the row of \a table that a cell refers to.
    int idOf(const QString& table, const QString& key);

    Database& m_database;
    const Phrasebook& m_phrases;
    QMap<QString, Sheet> m_sheets;
    /// By table, then by key.
    QHash<QString, QHash<QString, int>> m_ids;
};

} // namespace tarvex::builder
