/*
 * Turns a folder of sheets into table rows, relation rows and translated texts. The constructor
 * reads every sheet and settles the ids before loadAll() inserts anything, so a cell can refer to
 * a row of a table that comes later. loadRow() inserts the row itself first, because its relations
 * and translations need the id.
 */
#include "builder/TableLoader.h"

#include <QDir>

namespace tarvex::builder {

TableLoader::TableLoader(Database& database, const Phrasebook& phrases, const QString& folder)
    : m_database(database)
    , m_phrases(phrases)
{
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.tsv"})) {
        Sheet sheet = Sheet::read(file.filePath());
        int number = 0;
        for (Sheet::Row& row : sheet.rows) {
            // The counter advances even for a row with an ID of its own: if the second of three
            // rows has ID 7, the others get 1 and 3. A row without a key is referred to by its id.
            const QString id = row.value("ID", QString::number(++number));
            row["ID"] = id;
            m_ids[file.baseName()][row.value("key", id)] = id.toInt();
            row.remove("key");
        }
        m_sheets[file.baseName()] = sheet;
    }
}

void TableLoader::loadAll()
{
    for (const auto& [table, sheet] : m_sheets.asKeyValueRange()) {
        for (const Sheet::Row& row : std::as_const(sheet.rows))
            loadRow(table, row);
    }
}

// A column "ID_idioma" holds a key of the sheet "idioma" and is stored as that row's id. Columns
// with "+" or "@" belong to other tables and are left to the two methods called below.
void TableLoader::loadRow(const QString& table, const Sheet::Row& row)
{
    QVariantMap values;
    for (const auto& [column, cell] : row.asKeyValueRange()) {
        if (column.startsWith("ID_"))
            values[column] = idOf(column.mid(3), cell);
        else if (!column.startsWith(u'+') && !column.contains(u'@'))
            values[column] = cell;
    }
    const int id = m_database.insert(table, values);
    loadRelations(table, id, row);
    loadTranslations(table, id, row);
}

// In table "a", a column "+b" with the cell "x, y" adds two rows to "a_b", one for each key.
void TableLoader::loadRelations(const QString& table, int id, const Sheet::Row& row)
{
    for (const auto& [column, cell] : row.asKeyValueRange()) {
        if (!column.startsWith(u'+'))
            continue;
        const QString other = column.mid(1);
        for (const QString& key : cell.split(", "))
            m_database.insert(table + u'_' + other, {{"ID_" + table, id}, {"ID_" + other, idOf(other, key)}});
    }
}

void TableLoader::loadTranslations(const QString& table, int id, const Sheet::Row& row)
{
    for (const Sheet::Row& language : m_sheets.value("idioma").rows) {
        QVariantMap texts;
        for (const auto& [header, cell] : row.asKeyValueRange()) {
            const QString column = header.section(u'@', 0, 0);
            // A header without "@" gives an empty code and so matches no language that has one.
            // With "*" the cell lists phrase keys, and each language gets its own composed text.
            const QString code = header.section(u'@', 1);
            if (code == "*")
                texts[column] = m_phrases.compose(cell, language["codigo"]);
            else if (code == language["codigo"])
                texts[column] = cell;
        }
        // A language without texts for this row gets no row in the text table.
        if (texts.isEmpty())
            continue;
        texts.insert({{"ID_" + table, id}, {"ID_idioma", language["ID"]}});
        m_database.insert(table + "_texto", texts);
    }
}

// For a table with a sheet, an unknown key is an error. For one without, the first mention of a
// key inserts a row, with the key in the column named like the table, and later mentions reuse the
// remembered id.
int TableLoader::idOf(const QString& table, const QString& key)
{
    QHash<QString, int>& ids = m_ids[table];
    if (!ids.contains(key)) {
        if (m_sheets.contains(table))
            throw SourceError(QString("no row \"%1\" in %2.tsv").arg(key, table));
        ids[key] = m_database.insert(table, {{table, key}});
    }
    return ids[key];
}

} // namespace tarvex::builder
