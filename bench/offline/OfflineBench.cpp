// What the offline answers cost beyond their statements, and how that grows with the catalogue.

#include "offline/OfflineAnswers.h"
#include "support/Figures.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>

using namespace tarvex;
using namespace tarvex::bench;

namespace {

// A resource that cannot be opened gives an empty array, so a missing script adds nothing to the
// statements built from it.
QByteArray script(const QString& name)
{
    QFile file(":/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A generated copy, open both in the engine and in SQLite's C API.
class Catalogue {
public:
    // Writes the whole file through SQLite's C API first, in a single transaction so that
    // thousands of rows need not be committed one by one. NUM in the schema becomes the column
    // type under test, and WINES in the catalogue script becomes the number of rows, such as
    // 10000. The engine opens the same path only after COMMIT, so it finds the finished tables.
    Catalogue(int wines, const QByteArray& numberType)
    {
        const QString path = m_directory.filePath("tarvex.db");
        const QByteArray statements = "BEGIN;\n" + script("schema.sql").replace("NUM", numberType)
                                      + script("content.sql")
                                      + script("catalogue.sql").replace("WINES", QByteArray::number(wines)) + "COMMIT;";
        sqlite3_open(qUtf8Printable(path), &m_sqlite);
        check(sqlite3_exec(m_sqlite, statements.constData(), nullptr, nullptr, nullptr) == SQLITE_OK);
        m_db = std::make_unique<OfflineDb>(path, 1);
    }
    ~Catalogue() { sqlite3_close(m_sqlite); }
    Q_DISABLE_COPY_MOVE(Catalogue)

    void answer(const FormFields& request)
    {
        const ContentTexts texts{[](const QString&) {}, [](const QString& key) { return key; }};
        const OfflineAnswer answer = answerQuery(*m_db, request, texts);
        // An empty answer would be quick and make the figures look good, so it ends the program
        // instead of being timed.
        if (!answer.json || answer.json->value("count") == 0)
            qFatal("Nothing found for %s %s", request.encode().constData(), qUtf8Printable(answer.errorInfo));
    }

    /// What the engine runs for the request once it has read what it keeps.
    QList<Statement> statementsOf(const FormFields& request)
    {
        answer(request);
        QList<Statement> statements;
        // The observer holds a reference to the local list, so it has to be taken off again before
        // this method returns.
        m_db->setStatementObserver([&](const Statement& statement) { statements << statement; });
        answer(request);
        m_db->setStatementObserver({});
        return statements;
    }

    // Runs one recorded statement with its values and throws the rows away, which gives the bare
    // cost that the engine's answer is compared with. Preparing the statement is part of that
    // cost.
    void step(const Statement& statement)
    {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(m_sqlite, qUtf8Printable(statement.text), -1, &prepared, nullptr) == SQLITE_OK);
        // SQLite counts parameters from 1, hence the increment before each use.
        int position = 0;
        for (const QVariant& value : statement.values) {
            // The UTF-8 text is a temporary that is gone after this call, so SQLITE_TRANSIENT
            // makes SQLite take its own copy. Whatever is not a string is bound as a double.
            if (value.typeId() == QMetaType::QString)
                sqlite3_bind_text(prepared, ++position, qUtf8Printable(value.toString()), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_double(prepared, ++position, value.toDouble());
        }
        while (sqlite3_step(prepared) == SQLITE_ROW) {
        }
        // The loop above ends on an error just as it does after the last row. Finalizing returns
        // the error of the last step, so a failed run is noticed here.
        check(sqlite3_finalize(prepared) == SQLITE_OK);
    }

private:
    // Must directly follow the call it judges, because sqlite3_errmsg() describes the latest call
    // on the connection.
    void check(bool succeeded) const
    {
        if (!succeeded)
            qFatal("SQLite: %s", sqlite3_errmsg(m_sqlite));
    }

    // Members are destroyed in reverse order, so the engine lets go of the file before the
    // directory is removed.
    QTemporaryDir m_directory;
    sqlite3* m_sqlite = nullptr;
    std::unique_ptr<OfflineDb> m_db;
};

// Compares minimum times, since other load can only make a run slower. An answer of 6 ms whose
// statements take 2.5 ms gives 2.4 and stays within the limit of 3. Ten times the wines may cost
// twelve times as much, which leaves a little room above linear growth.
void measure(Figures& figures, Catalogue& small, Catalogue& large, const QString& name, const FormFields& request)
{
    const QList<Statement> statements = large.statementsOf(request);
    Timings onSmall;
    Timings onLarge;
    Timings bare;
    // In turns, so that a busy moment of the machine falls on all three.
    for (int run = 0; run < 25; ++run) {
        onSmall.time([&] { small.answer(request); });
        onLarge.time([&] { large.answer(request); });
        bare.time([&] {
            for (const Statement& statement : statements)
                large.step(statement);
        });
    }
    const QString label = name + " on 10,000 wines";
    figures.note(label, onLarge.minimum(), "ms");
    figures.atMost(label + " against its statements", onLarge.minimum() / bare.minimum(), 3, "times");
    figures.atMost(label + " against 1,000 wines", onLarge.minimum() / onSmall.minimum(), 12, "times");
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QByteArray firstPage = "query=list&lang=2&ct=1&allcountries=1&pagsupport=1";
    const std::pair<const char*, QByteArray> requests[] = {
        {"Types", "query=type&lang=2&invct=1"},
        {"First page", firstPage},
        {"Search", firstPage + "&field3=5&field6=1&price_from=20&price_to=150"},
        {"Item", "query=item&lang=2&ct=1&id=987&hl=1"},
    };
    Figures figures;
    // Each column type gets its own pair of catalogues, and the type stands in front of the
    // figures' names to tell the two sets apart.
    for (const QByteArray numberType : {"NUMERIC", "TEXT"}) {
        Catalogue small(1'000, numberType);
        Catalogue large(10'000, numberType);
        for (const auto& [name, request] : requests)
            measure(figures, small, large, numberType + ": " + name, FormFields::decode(request));
    }
    return figures.exitCode();
}
