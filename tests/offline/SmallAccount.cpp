/*
 * Builds a throwaway database from two SQL scripts and puts offline requests to it. The
 * constructor fills the file; execute and set change it through a connection of their own, and
 * each question opens the database anew, so it sees the changes made before.
 */
#include "offline/SmallAccount.h"

#include <QFile>

#include <sqlite3.h>

namespace tarvex {

namespace {

QString script(const QString& name)
{
    QFile file(TARVEX_OFFLINE_FIXTURES "/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

SmallAccount::SmallAccount()
{
    // Only the schema has its NUM placeholders replaced by the column type. One transaction around
    // both scripts spares a commit for each statement.
    execute("BEGIN;\n" + script("schema.sql").replace("NUM", GetParam()) + script("content.sql") + "COMMIT;");
}

void SmallAccount::execute(const QString& statements)
{
    sqlite3* db = nullptr;
    sqlite3_open(qUtf8Printable(filePath()), &db);
    const QByteArray text = "PRAGMA synchronous = OFF;" + statements.toUtf8();
    EXPECT_EQ(sqlite3_exec(db, text.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void SmallAccount::set(const QString& key, const QString& value, int typeCode)
{
    execute(QString("INSERT INTO configuracion VALUES (NULL, '%1', '%2', %3)").arg(key, value).arg(typeCode));
}

OfflineAnswer SmallAccount::tryToAsk(const QByteArray& request) const
{
    OfflineDb db(filePath(), 1);
    // Apart from one pattern, keys stand for their own texts, which is why expected answers
    // contain PUB_Continent1. The fixed date keeps the answers independent of the day of the run.
    const ContentTexts texts{
        .loadLang = [](const QString&) {},
        .loc = [](const QString& key) { return key == "PUB_Title_sArticle_From_sPlace" ? "%s1 from %s2" : key; }};
    return answerQuery(db, FormFields::decode(request), texts, QDate(2026, 12, 26));
}

QJsonObject SmallAccount::ask(const QByteArray& request) const
{
    const OfflineAnswer answer = tryToAsk(request);
    EXPECT_TRUE(answer.json) << request.constData() << ": " << answer.errorInfo.toStdString();
    return answer.json.value_or(QJsonObject());
}

QJsonObject json(QByteArray text)
{
    // Every single quote becomes a double one, so expected texts can't contain an apostrophe.
    return parseJsonObject(text.replace('\'', '"')).value();
}

QList<int> idsOf(const QJsonValue& entries)
{
    QList<int> ids;
    for (const QJsonObject& entry : records(entries))
        ids << toInt(entry["id"]);
    return ids;
}

} // namespace tarvex
