/*
 * Puts the offline query engine to work on a small data base that is damaged or altered first. The
 * fixture supplies the copy: execute() changes it, ask() gives an answer, and tryToAsk() gives an
 * answer or the reason why there is none. Some tests expect an error in place of a crash or a
 * changed statement. Others take the answers before the change and expect the same ones after it.
 */
#include "offline/SmallAccount.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>

#include <sqlite3.h>

namespace tarvex {
namespace {

using BadInput = SmallAccount;
// Tests written with TEST_P run for the values given here, in this case a single one, which also
// ends the tests' names.
INSTANTIATE_TEST_SUITE_P(Numbers, BadInput, testing::Values("NUMERIC"), [](const auto&) { return "NUMERIC"; });

const QByteArray wines = "query=list&lang=2&ct=1";

/// The statements that rebuild every table of the copy at \a filePath with columns that have no type, so that each
/// value keeps the form in which it is stored, and that store the ids of every other row as texts.
QString storingIdsBothWays(const QString& filePath)
{
    QMap<QString, QStringList> columnsByTable;
    sqlite3* db = nullptr;
    sqlite3_open(qUtf8Printable(filePath), &db);
    // Called by SQLite once for each row, with the table in values[0] and the column in values[1].
    // Returning 0 lets the query go on.
    const auto collect = [](void* columns, int, char** values, char**) {
        (*static_cast<QMap<QString, QStringList>*>(columns))[values[0]] << values[1];
        return 0;
    };
    sqlite3_exec(db,
                 "SELECT m.name, p.name FROM sqlite_schema AS m, pragma_table_info(m.name) AS p "
                 "WHERE m.type = 'table'",
                 collect, &columnsByTable, nullptr);
    sqlite3_close(db);

    QString statements;
    for (auto [table, columns] : columnsByTable.asKeyValueRange()) {
        for (QString& column : columns) {
            const bool isId = column == "ID" || column.startsWith("ID_");
            // The unary + takes the column's type away and leaves the value as it is stored.
            // ID_pais becomes "iif(rowid % 2, +ID_pais, CAST(ID_pais AS TEXT)) AS ID_pais", so odd
            // rows keep their form and even rows turn into texts.
            column = QString(isId ? "iif(rowid % 2, +#, CAST(# AS TEXT)) AS #" : "+# AS #").replace('#', column);
        }
        // Copies each table in the order of its rows, then drops it and gives the copy its name.
        // The statements are only put together here; the caller runs them.
        statements += QString("CREATE TABLE stored AS SELECT %1 FROM %2 ORDER BY rowid; DROP TABLE %2; "
                              "ALTER TABLE stored RENAME TO %2;\n")
                          .arg(columns.join(", "), table);
    }
    return statements;
}

/// The answer with the closure of its item, whose id the page gives as it is stored, read as a number.
QJsonObject closureAsNumber(QJsonObject answer)
{
    // A closure that is already a number stays untouched. The object taken out is a copy, so it
    // has to be put back after the change.
    if (QJsonObject data = answer.value("data").toObject(); data.value("field5").isString()) {
        data["field5"] = toInt(data["field5"]);
        answer["data"] = data;
    }
    return answer;
}

TEST_P(BadInput, ABrokenFileGivesAnErrorAndIsLeftAlone)
{
    QFile file(filePath());
    ASSERT_TRUE(file.resize(file.size() / 2));
    EXPECT_FALSE(tryToAsk(wines).json) << "truncated";

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("no data base ").repeated(999));
    file.close();
    EXPECT_FALSE(tryToAsk(wines).json) << "something else";

    ASSERT_TRUE(file.remove());
    // SQLite can create a file that is missing when it opens it, so the test also checks that the
    // question has not left a new one behind.
    EXPECT_EQ(tryToAsk(wines).errorInfo, "w4t");
    EXPECT_FALSE(file.exists());

    // Creates the file again, this time as a valid data base whose table lacks the expected
    // columns.
    execute("CREATE TABLE configuracion (other)");
    EXPECT_FALSE(tryToAsk(wines).json) << "another schema";
}

TEST_P(BadInput, ScatteredDamageNeverCrashes)
{
    QFile file(filePath());
    // Unbuffered, so that the damage has reached the file when the engine opens it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    const QByteArray sound = file.readAll();
    const QByteArrayList requests{wines, "query=type&lang=2", "query=menutype&lang=2", "query=item&lang=2&ct=1&id=1"};
    // A fixed seed gives the same damage in every run, so that a failure can be repeated.
    QRandomGenerator random(1);
    // Holds at most true and false. A size of 2 means that some requests were answered and some
    // were not.
    QSet<bool> answered;
    for (int round = 0; round < 40; ++round) {
        // Every round starts from the sound bytes, so the damage does not add up. Up to 60 bytes
        // change, and the length stays the same, so writing from the start replaces the whole
        // file.
        QByteArray damaged = sound;
        for (int i = 0; i < 60; ++i)
            damaged[random.bounded(damaged.size())] = static_cast<char>(random.bounded(256));
        file.seek(0);
        file.write(damaged);
        for (const QByteArray& request : requests)
            answered << tryToAsk(request).json.has_value();
    }
    EXPECT_EQ(answered.size(), 2) << "the damage should be neither always fatal nor always harmless";
}

TEST_P(BadInput, ARejectedStatementClosesTheConnectionButAFaultyRequestDoesNot)
{
    execute("DROP TABLE caldo_componente");
    // One connection serves all the requests below, so that what one of them does to it shows in
    // the next.
    OfflineDb db(filePath(), 1);
    const ContentTexts texts{.loadLang = [](const QString&) {}, .loc = [](const QString& key) { return key; }};
    const auto answer = [&](const QByteArray& request) { return answerQuery(db, FormFields::decode(request), texts); };
    // This request is faulty in itself, as it names no language. The connection survives it, and
    // the next one is answered.
    EXPECT_FALSE(answer("query=type").json);
    EXPECT_TRUE(answer("query=lang").json);
    // Here the statement fails on the dropped table and the connection is closed, so that even the
    // request that worked before now gets "w4t".
    EXPECT_FALSE(answer(wines).json);
    EXPECT_EQ(answer("query=lang").errorInfo, "w4t");
}

TEST_P(BadInput, ATranslationStoredTwiceRepeatsNoChoice)
{
    const QByteArray ofAllCountries = wines + "&allcountries=1";
    const QJsonObject categories = ask("query=type&lang=2");
    const QJsonValue filters = ask(ofAllCountries).value("fields");
    // Doubles every translation under a new ID. For pais it reads "INSERT INTO pais_texto SELECT
    // NULL, ID_pais, ID_idioma, pais_texto FROM pais_texto".
    for (const QString table : {"categoria", "pais", "componente"})
        execute(QString("INSERT INTO %1_texto SELECT NULL, ID_%1, ID_idioma, %1_texto FROM %1_texto").arg(table));
    EXPECT_EQ(ask("query=type&lang=2"), categories);
    EXPECT_EQ(ask(ofAllCountries).value("fields"), filters);

    // The new name is in language 1 while the request asks for language 2, so this tests the name
    // that is taken from the base language.
    execute("INSERT INTO caldo_texto (ID_caldo, ID_idioma, nombre) VALUES (3, 1, 'Alba, stored again')");
    EXPECT_EQ(ask("query=item&lang=2&ct=1&id=3").value("data")["name"], "Alba")
        << "of a name in the base language, the first";
}

TEST_P(BadInput, IdsStoredAsNumbersAndAsTextsFindTheSameRows)
{
    const QByteArrayList requests{"query=type&lang=2",
                                  "query=type&lang=2&invct=1",
                                  wines + "&allcountries=1",
                                  wines + "&tagid=1",
                                  wines + "&pairing=1,2",
                                  "query=item&lang=2&ct=1&id=1&hl=1",
                                  "query=item&lang=2&ct=1&id=2",
                                  "query=item&lang=2&ct=1&id=3",
                                  "query=list&lang=en&ct=99&type=1",
                                  "query=item&lang=2&ct=99&id=1",
                                  "query=menutype&lang=2"};
    // The answers of the untouched copy are the measure, so they must be taken before the tables
    // are rebuilt.
    QList<QJsonObject> sound;
    for (const QByteArray& request : requests)
        sound << ask(request);

    // Beside a column whose name no statement may hold, which the engine never asks for.
    execute(storingIdsBothWays(filePath()) + "ALTER TABLE caldo_texto ADD COLUMN `fecha-alta`;");
    // The closure is the one value that may come back as a text, and is evened out before the
    // comparison. Everything else must be equal, down to whether a value is a number or a text.
    for (qsizetype i = 0; i < requests.size(); ++i)
        EXPECT_EQ(closureAsNumber(ask(requests[i])), sound[i]) << requests[i].constData();
}

TEST_P(BadInput, NamesFromTheCopyCannotChangeAStatement)
{
    // Field and table names come from the data base and go into the statements as text. This one
    // would close its quotes and turn the rest into a comment, so it has to be turned down before
    // a statement is made of it.
    execute("UPDATE campo SET campo = 'crianza` FROM caldo --' WHERE ID = 15");
    EXPECT_THAT(tryToAsk(wines).errorInfo.toStdString(), testing::HasSubstr("Not a table or column name"));
    // Without the check this would read as two tables in a FROM clause.
    execute("UPDATE categoria SET tabla = 'caldo, idioma' WHERE ID = 1");
    EXPECT_THAT(tryToAsk("query=type&lang=2").errorInfo.toStdString(),
                testing::HasSubstr("Not a table or column name"));
}

TEST_P(BadInput, AnIncompleteRequestNamesWhatItLacks)
{
    // The message names the parameter that is missing: ct for a list, and id for an item that has
    // its ct.
    EXPECT_EQ(tryToAsk("query=list&lang=2").errorInfo, "El parámetro ct es requerido");
    EXPECT_EQ(tryToAsk("query=item&lang=2&ct=1").errorInfo, "El parámetro id es requerido");
    EXPECT_FALSE(tryToAsk("query=other").json);
}

} // namespace
} // namespace tarvex
