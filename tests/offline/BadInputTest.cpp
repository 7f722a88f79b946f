#include "offline/SmallAccount.h"

#include <QFile>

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
