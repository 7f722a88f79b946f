#include "offline/SmallAccount.h"

#include <QFile>
#include <QRandomGenerator>

namespace tarvex {
namespace {

using BadInput = SmallAccount;
INSTANTIATE_TEST_SUITE_P(Numbers, BadInput, testing::Values("NUMERIC"), [](const auto&) { return "NUMERIC"; });

const QByteArray wines = "query=list&lang=2&ct=1";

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
    EXPECT_EQ(tryToAsk(wines).errorInfo, "w4t");
    EXPECT_FALSE(file.exists());

    execute("CREATE TABLE configuracion (other)");
    EXPECT_FALSE(tryToAsk(wines).json) << "another schema";
}

TEST_P(BadInput, ScatteredDamageNeverCrashes)
{
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    const QByteArray sound = file.readAll();
    const QByteArrayList requests{wines, "query=type&lang=2", "query=menutype&lang=2", "query=item&lang=2&ct=1&id=1"};
    QRandomGenerator random(1);
    QSet<bool> answered;
    for (int round = 0; round < 40; ++round) {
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
    OfflineDb db(filePath(), 1);
    const ContentTexts texts{.loadLang = [](const QString&) {}, .loc = [](const QString& key) { return key; }};
    const auto answer = [&](const QByteArray& request) { return answerQuery(db, FormFields::decode(request), texts); };
    EXPECT_FALSE(answer("query=type").json);
    EXPECT_TRUE(answer("query=lang").json);
    EXPECT_FALSE(answer(wines).json);
    EXPECT_EQ(answer("query=lang").errorInfo, "w4t");
}

TEST_P(BadInput, ATranslationStoredTwiceRepeatsNoChoice)
{
    const QByteArray ofAllCountries = wines + "&allcountries=1";
    const QJsonObject categories = ask("query=type&lang=2");
    const QJsonValue filters = ask(ofAllCountries).value("fields");
    for (const QString table : {"categoria", "pais", "componente"})
        execute(QString("INSERT INTO %1_texto SELECT NULL, ID_%1, ID_idioma, %1_texto FROM %1_texto").arg(table));
    EXPECT_EQ(ask("query=type&lang=2"), categories);
    EXPECT_EQ(ask(ofAllCountries).value("fields"), filters);

    execute("INSERT INTO caldo_texto (ID_caldo, ID_idioma, nombre) VALUES (3, 1, 'Alba, stored again')");
    EXPECT_EQ(ask("query=item&lang=2&ct=1&id=3").value("data")["name"], "Alba")
        << "of a name in the base language, the first";
}

TEST_P(BadInput, NamesFromTheCopyCannotChangeAStatement)
{
    execute("UPDATE campo SET campo = 'crianza` FROM caldo --' WHERE ID = 15");
    EXPECT_THAT(tryToAsk(wines).errorInfo.toStdString(), testing::HasSubstr("Not a table or column name"));
    execute("UPDATE categoria SET tabla = 'caldo, idioma' WHERE ID = 1");
    EXPECT_THAT(tryToAsk("query=type&lang=2").errorInfo.toStdString(),
                testing::HasSubstr("Not a table or column name"));
}

TEST_P(BadInput, AnIncompleteRequestNamesWhatItLacks)
{
    EXPECT_EQ(tryToAsk("query=list&lang=2").errorInfo, "El parámetro ct es requerido");
    EXPECT_EQ(tryToAsk("query=item&lang=2&ct=1").errorInfo, "El parámetro id es requerido");
    EXPECT_FALSE(tryToAsk("query=other").json);
}

} // namespace
} // namespace tarvex
