/*
 * Checks that the sample account holds the data its tests and guide count on. Counts are read by
 * SQL from a scratch copy of the data base, most other facts by asking the server as a client
 * would. The numbers and ids belong to the sample data, so whoever changes that data has to change
 * them here too.
 */
#include "demo/ServedAccount.h"
#include "server/WorkingCopy.h"

#include <QRegularExpression>

namespace tarvex::demo {
namespace {

using SampleAccount = ServedAccount;

TEST_F(SampleAccount, HasSomethingOfEveryKind)
{
    // Counting distinct values where they are referred to, as in the link table m_menu_m_alergeno,
    // tells how many kinds are in use and not just defined.
    const std::pair<const char*, int> counts[] = {
        {"SELECT COUNT(DISTINCT ID_tipo) FROM vino", 8},
        {"SELECT COUNT(DISTINCT cod_continente) FROM vino JOIN pais ON pais.ID = ID_pais", 6},
        {"SELECT COUNT(DISTINCT cod_tipo_categoria) FROM categoria", 6},
        {"SELECT COUNT(DISTINCT cod_tipo_campo) FROM campo", 17},
        {"SELECT COUNT(DISTINCT icono) FROM vino_etiqueta JOIN etiqueta e ON e.ID = ID_etiqueta WHERE icono", 6},
        {"SELECT COUNT(DISTINCT ID_m_tipo) FROM m_menu", 6},
        {"SELECT COUNT(DISTINCT ID_m_caracteristica) FROM m_menu_m_caracteristica", 5},
        {"SELECT COUNT(DISTINCT ID_m_alergeno) FROM m_menu_m_alergeno", 14},
    };
    WorkingCopy database(path("local/data/tarvex.db"));
    for (const auto& [statement, count] : counts)
        EXPECT_EQ(database.run(statement).toInt(), count) << statement;
}

TEST_F(SampleAccount, HoldsWhatItsGuidePointsTo)
{
    const QJsonObject spanishReds = query("query=list&lang=1&pagsupport=1&ct=1&country=724&type=6");
    // The 25 finds are more than one page, which stops at 20.
    EXPECT_EQ(spanishReds["pagedlist"], (QJsonObject{{"total", 25}, {"shown", 20}}));

    // The JSON type counts as well as the value: 5.5 has to be a number and "24,00 €" a text, and
    // Null differs from a key that is absent.
    const struct {
        int category;
        int id;
        QString key;
        QJsonValue value;
    } facts[] = {
        {1, 1, "price_text", "24,00 €"},
        {1, 1, "secprice_text", "US$ 26,40"},
        {1, 1, "price_glass_number", 5.5},
        {1, 1, "price_shop_number", 15},
        {1, 1, "image_detail", "local/images/ct1/imagen_detalle/1.png"},
        {1, 2, "stock_opened", 0},
        {1, 3, "stock", 1},
        {1, 15, "aging", "3509"},
        {1, 144, "image_main", QJsonValue::Null},
        {2, 1, "price_shot_number", 5},
        {2, 1, "price_premium_number", 14},
        {2, 1, "price_bottle_number", 120},
        {99, 1, "price_halfration_number", 15},
        {99, 1, "price_extra_desc", "With tomato bread"},
        {99, 30, "menu_theme", "public/img/menuthemes/android/tq-public_menu_bkg_01.jpg"},
    };
    for (const auto& [category, id, key, value] : facts)
        EXPECT_EQ(item(category, id)[key], value) << category << '/' << id << ' ' << qPrintable(key);
}

TEST_F(SampleAccount, NoDrinksPageHasAGapInAnyLanguage)
{
    // A page leaves out a fixed number of leading fields, so a missing one takes the first fact out of sight.
    const QStringList firstFacts{"productor", "region", "region", "region", "ingrediente", "region"};
    // Categories run from 1 and the list of first facts from 0, hence category - 1 below.
    for (int category = 1; category <= 6; ++category) {
        for (const char* language : {"en", "es", "zh"}) {
            const QByteArray form = QString("lang=%1&ct=%2&").arg(language).arg(category).toLatin1();
            const QJsonObject page = query(form + "query=item&id=1");
            SCOPED_TRACE(form.constData());
            EXPECT_NE(page["data"]["name"].toString(), "");
            EXPECT_EQ(page["fields"][0]["field"], firstFacts[category - 1]);
            // num leads from a field's description to its value: num 3 is read from "field3" of
            // the data.
            for (const QJsonObject& field : records(page["fields"]))
                EXPECT_NE(toText(page["data"]["field" + toText(field["num"])]), "")
                    << qPrintable(toText(field["field"]));
        }
    }
}

TEST_F(SampleAccount, EveryPairingOffersSomeOfTheWines)
{
    const QList<QJsonObject> dishes = records(query("query=list&lang=1&ct=99")["items"]);
    // Ends the test on a wrong number of dishes; with an empty list the loop below would pass
    // without checking anything.
    ASSERT_EQ(dishes.size(), 30);
    for (const QJsonObject& dish : dishes) {
        const QString pairings = item(99, dish["id"].toInt())["pairings_id"].toString();
        // A dish may go without a pairing.
        if (pairings.isEmpty())
            continue;
        const int wines = query("query=list&lang=1&ct=1&pairing=" + pairings.toLatin1())["count"].toInt();
        // Passes for 2 to 74 wines, so a pairing must neither come down to a single wine nor reach
        // 75.
        EXPECT_TRUE(wines > 1 && wines < 75) << qPrintable(dish["name"].toString()) << ": " << wines;
    }
}

TEST_F(SampleAccount, TranslationsKeepThePlaceholders)
{
    const auto placeholders = [](const QJsonValue& text) {
        QStringList found;
        for (const auto& match : QRegularExpression("%s\\d").globalMatch(text.toString()))
            found << match.captured();
        // Sorted, so that a translation may change the order of the placeholders but not how often
        // each occurs.
        found.sort();
        return found;
    };
    const QJsonObject texts = readJsonObject(path("uistrings.json")).value();
    for (const QString& key : texts["en"].toObject().keys()) {
        for (const char* language : {"es", "zh"})
            EXPECT_EQ(placeholders(texts[language][key]), placeholders(texts["en"][key])) << qPrintable(key);
    }
}

} // namespace
} // namespace tarvex::demo
