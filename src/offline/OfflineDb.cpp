/*
 * Runs SELECT statements on the local SQLite file and hands out the rows as JSON values. The
 * public look-ups build a SelectQuery and pass it down to run(), the one place that checks the
 * connection, informs the observer and turns a failure into an OfflineError. Settings, column
 * lists, id forms and base language texts are cached after their first reading. setQueryLang() has
 * to come before the joins and translation look-ups, which depend on the language and the
 * multilingual names it stores.
 */
#include "offline/OfflineDb.h"

#include "config/DbNames.h"
#include "config/LooseValue.h"
#include "config/Settings.h"
#include "offline/OfflineError.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace tarvex {

using namespace DbNames;
using namespace Qt::StringLiterals;

namespace {

// Keeps SQLite's distinction between numbers and texts, which idStorage() and the typed settings
// build on. A NULL becomes JSON null, and whatever is neither an integer nor a floating-point
// number is read as text.
QJsonValue storedValue(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Double:
        return value.toDouble();
    default:
        return value.toString();
    }
}

/// Returns SQLite's error, which in a damaged file may also come after some rows.
QSqlError stepThrough(const QSqlDatabase& connection, const Statement& statement,
                      const std::function<void(const DbRow&)>& take)
{
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(statement.text))
        return query.lastError();
    for (const QVariant& value : statement.values)
        query.addBindValue(value);
    if (!query.exec())
        return query.lastError();

    // One row object is refilled for each result, so a callback that wants to keep a row must copy
    // it, as getQueryRows() does by appending it to its list.
    DbRow row(query.record().count());
    while (query.next()) {
        for (int i = 0; i < row.size(); ++i)
            row[i] = storedValue(query.value(i));
        take(row);
    }
    return query.lastError();
}

} // namespace

OfflineDb::OfflineDb(const QString& filePath, int baseLanguage)
    : m_connectionName(QUuid::createUuid().toString())
    , m_baseLanguage(baseLanguage)
{
    // Qt knows the connection by its name, and the UUID lets several objects open the same file
    // side by side. Only the name is kept as a member: removeDatabase() in the destructor expects
    // that no QSqlDatabase handle to the connection is left.
    QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", m_connectionName);
    connection.setDatabaseName(filePath);
    connection.setConnectOptions("QSQLITE_OPEN_READONLY");
    connection.open();
}

OfflineDb::~OfflineDb()
{
    QSqlDatabase::removeDatabase(m_connectionName);
}

void OfflineDb::close()
{
    QSqlDatabase::database(m_connectionName, false).close();
}

void OfflineDb::run(const Statement& statement, const std::function<void(const DbRow&)>& take)
{
    // The false keeps Qt from opening a closed connection again. After a failure or a close(),
    // later statements therefore end in the throw below.
    const QSqlDatabase connection = QSqlDatabase::database(m_connectionName, false);
    if (!connection.isOpen())
        throw OfflineError{"w4t"};
    if (Settings::debugMode && Settings::dbDebug)
        qDebug() << statement.text << statement.values;
    if (m_observer)
        m_observer(statement);

    // The QSqlQuery inside stepThrough() is already destroyed when the connection is closed here.
    // Rows read before the error have been given to the callback by then, so a caller may hold
    // part of a result when the exception passes through.
    if (const QSqlError error = stepThrough(connection, statement, take); error.isValid()) {
        close();
        throw OfflineError{error.nativeErrorCode()};
    }
}

void OfflineDb::forEachRow(const SelectQuery& query, const std::function<void(const DbRow&)>& take)
{
    run(query.statement(), take);
}

QList<DbRow> OfflineDb::getQueryRows(const SelectQuery& query)
{
    QList<DbRow> rows;
    forEachRow(query, [&](const DbRow& row) { rows << row; });
    return rows;
}

DbRow OfflineDb::getQuerySingleRow(SelectQuery query)
{
    query.limit(1);
    // With no row, value(0) yields an empty DbRow instead of reading past the end of the list.
    return getQueryRows(query).value(0);
}

QJsonValue OfflineDb::getQueryValue(SelectQuery query, const QString& column)
{
    // The column goes into this method's own copy of the query. Its position is 0 only if nothing
    // else was selected before, hence the look-up by position.
    const int position = query.selectColumn(column);
    return getQuerySingleRow(std::move(query)).value(position);
}

QJsonValue OfflineDb::getQueryValueById(const QString& table, const QString& column, int id)
{
    SelectQuery query(table);
    query.addQueryCriteria(FLD_Common_Id, id);
    return getQueryValue(std::move(query), column);
}

const CustomSettings& OfflineDb::settings()
{
    if (!m_settings) {
        SelectQuery query(TBL_Settings);
        const int key = query.selectColumn(FLD_Settings_Key);
        const int value = query.selectColumn(FLD_Settings_Value);
        const int type = query.selectColumn(FLD_Settings_ValueTypeCode);
        QHash<QString, QJsonValue> values;
        // When a key is stored twice, the row read last wins.
        for (const DbRow& row : getQueryRows(query))
            values[toText(row[key])] = CustomSettings::typedValue(row[value], toInt(row[type]));
        m_settings.emplace(std::move(values));
    }
    return *m_settings;
}

QJsonObject OfflineDb::getFontSizes(const QString& screen)
{
    SelectQuery query(TBL_Fonts);
    query.addQueryCriteria(FLD_Fonts_Screen, screen);
    const int textField = query.selectColumn(FLD_Fonts_TextField);
    const int size = query.selectColumn(FLD_Fonts_Size);
    QJsonObject sizes;
    forEachRow(query, [&](const DbRow& row) { sizes[toText(row[textField])] = toInt(row[size]); });
    return sizes;
}

int OfflineDb::getLanguageIdFromCode(const QString& code)
{
    SelectQuery query(TBL_Lang);
    query.addQueryCriteria(FLD_Lang_Code, code);
    return toInt(getQueryValue(query, FLD_Common_Id));
}

void OfflineDb::setQueryLang(int lang, int ct)
{
    m_queryLang = lang;

    SelectQuery query(TBL_Field);
    query.addQueryCriteria(FLD_Field_Multilang, 1);
    if (ct > 0)
        query.addQueryCriteria(idColumnOf(TBL_Categ), ct);
    // The names are stored without the id prefix, so that one set serves both for look-up tables
    // and for plain item columns. The old set is cleared because the names depend on the category.
    const int name = query.selectColumn(TBL_Field);
    m_multilangNames.clear();
    forEachRow(query, [&](const DbRow& row) { m_multilangNames << tableNameFromField(toText(row[name])); });
}

// The join is a left join, so a row without a translation stays in the result with null texts. The
// current query language is written into the condition, so a later setQueryLang() does not affect
// a query that is already joined. The table itself must be the query's own or joined before,
// because the condition names its id.
void OfflineDb::addJoinTextTableTo(SelectQuery& query, const QString& table)
{
    const QString texts = textTableOf(table);
    const QString referenceColumn = idColumnOf(table);
    const QString reference = Sql::column(texts, referenceColumn);
    const QString id = Sql::column(table, FLD_Common_Id);
    const QString language = Sql::equals(Sql::column(texts, idColumnOf(TBL_Lang)), m_queryLang);

    const IdStorage storage = idStorage(texts, referenceColumn);
    if (storage != IdStorage::Both) {
        // The id takes the form of the references, and the "+" keeps SQLite from changing that back: comparing them in
        // another form, it can neither use nor make an index, and would scan all the translations for each row.
        const QString asStored = storage == IdStorage::Texts ? u"CAST(%1 AS TEXT)"_s.arg(id) : Sql::asInteger(id);
        query.addJoinTable(texts, reference + " = +"_L1 + asStored + " AND "_L1 + language);
        return;
    }
    // No one form finds both in an index. So the translations are read into a table of their own, which SQLite can
    // index, with their references as numbers; a limit, even of none, keeps it from merging that into the statement.
    // A column whose name no statement can hold is left behind.
    SelectQuery translations(texts);
    for (const QString& column : columnsOf(texts)) {
        if (!Sql::isName(column))
            continue;
        const bool isReference = column.compare(referenceColumn, Qt::CaseInsensitive) == 0;
        const QString value = translations.column(column);
        translations.selectAs(isReference ? Sql::asInteger(value) : value, column);
    }
    translations.addCondition(language);
    translations.limit(-1);
    query.addJoinQuery(translations, reference + " = "_L1 + id);
}

// The name comes from the look-up table itself only if it is not multilingual and the table has a
// column of its own name. Otherwise it comes from the translations, which are joined second
// because their condition refers to the look-up table.
QString OfflineDb::joinLookupName(SelectQuery& query, const QString& table)
{
    query.addJoinFieldDataTable(table);
    if (!isMultilang(table) && hasColumn(table, table))
        return Sql::column(table, table);
    addJoinTextTableTo(query, table);
    return Sql::column(textTableOf(table), textTableOf(table));
}

// A column that only the translations have is taken from there even without the flag. One that
// they lack is taken from the item table, whatever the flag says.
QString OfflineDb::joinItemColumn(SelectQuery& query, const QString& column)
{
    // The multilingual flag is not always kept up, so it only decides when both tables have the column.
    const QString texts = textTableOf(query.table());
    if (!hasColumn(texts, column) || (!isMultilang(column) && hasColumn(query.table(), column)))
        return query.column(column);
    addJoinTextTableTo(query, query.table());
    return Sql::column(texts, column);
}

QJsonValue OfflineDb::getBaseLanguageString(const QString& table, int id, const QString& column)
{
    if (!isMultilang(column.isEmpty() ? table : column))
        return QString();

    SelectQuery query(textTableOf(table));
    query.addQueryCriteria(idColumnOf(TBL_Lang), alternateBaseLanguage());
    const int owner = query.selectColumn(idColumnOf(table));
    const int text = query.selectColumn(column.isEmpty() ? textTableOf(table) : column);
    const Statement statement = query.statement();
    if (!m_baseLanguageTexts.contains(statement.text)) {
        QHash<int, QJsonValue> texts;
        // Of a text stored twice, the first row counts, as a single look-up would find it.
        run(statement, [&](const DbRow& row) {
            if (const int id = toInt(row[owner]); !texts.contains(id))
                texts.insert(id, row[text]);
        });
        m_baseLanguageTexts.insert(statement.text, texts);
    }
    return m_baseLanguageTexts[statement.text].value(id);
}

const QStringList& OfflineDb::columnsOf(const QString& table)
{
    if (!m_columnsByTable.contains(table)) {
        QStringList columns;
        run({"SELECT name FROM pragma_table_info(?)", {table}}, [&](const DbRow& row) { columns << toText(row[0]); });
        m_columnsByTable.insert(table, columns);
    }
    return m_columnsByTable[table];
}

OfflineDb::IdStorage OfflineDb::idStorage(const QString& table, const QString& column)
{
    const QString key = Sql::column(table, column);
    if (!m_idStorage.contains(key)) {
        SelectQuery query(table);
        query.distinct();
        // The distinct query returns at most two rows, one for texts and one for other forms. Two
        // different rows mean Both, and a table without any usable reference counts as Numbers.
        const int isText = query.select(u"typeof(%1) = 'text'"_s.arg(key));
        // A text that reads as no id, such as an empty one, refers to nothing in either form.
        query.addCondition(Sql::asInteger(key) + " > 0"_L1);
        QSet<bool> forms;
        forEachRow(query, [&](const DbRow& row) { forms << (toInt(row[isText]) == 1); });
        m_idStorage.insert(key, forms.size() == 2      ? IdStorage::Both
                                : forms.contains(true) ? IdStorage::Texts
                                                       : IdStorage::Numbers);
    }
    return m_idStorage[key];
}

int OfflineDb::alternateBaseLanguage() const
{
    if (m_queryLang != m_baseLanguage)
        return baseLanguage();
    return m_baseLanguage == 1 ? 2 : 1;
}

} // namespace tarvex
