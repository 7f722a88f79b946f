/*
 * Checks the interface texts of eleven languages and how content texts are laid over them. app()
 * reads the interface language, while loc() looks first at the texts given to
 * setCurrentLocStrings(). Language, brand and content texts are global, so the fixture's start()
 * sets all three before and after each test. A test that calls start() itself has to set its
 * content texts again.
 */
#include "config/UIStrings.h"
#include "config/Descriptor.h"
#include "config/Settings.h"

#include "support/Printers.h"

namespace tarvex {

namespace {

class InterfaceTexts : public testing::Test {
protected:
    void SetUp() override { start(Branding::TARVEX); }
    void TearDown() override { start(Branding::TARVEX); }

    static void start(Branding brand)
    {
        Descriptor descriptor = Descriptor::builtIn();
        descriptor.brand = brand;
        Settings::reset(descriptor);
        UIStrings::setInterfaceLanguage("en");
        UIStrings::setCurrentLocStrings({});
    }
};

/// What a translation has to carry over untouched.
QStringList fixedWords(const QString& text)
{
    QStringList words;
    // Collected word by word, not in the order of the text, so a translation may move its
    // placeholders: "%s2 %s1" and "%s1 %s2" give the same list. A lost or doubled one changes it.
    for (const char* word : {"%s1", "%s2", "%s3", "Tarvex"})
        words += QStringList(text.count(word), word);
    return words;
}

} // namespace

TEST_F(InterfaceTexts, ElevenLanguagesHaveTheirPlaceAndTwelveMonths)
{
    const QStringList codes{"en", "es", "fr", "pt", "de", "it", "ca", "eu", "ru", "zh", "th"};
    ASSERT_THAT(UIStrings::appStrings().keys(), testing::UnorderedElementsAreArray(codes));
    for (const QString& code : codes) {
        SCOPED_TRACE(qPrintable(code));
        const QJsonObject block = UIStrings::appStrings().value(code);
        // Counted from 1: "en" has 1 and "th" has 11.
        EXPECT_EQ(block["LANG_Order"].toInt(), codes.indexOf(code) + 1);
        const QString months = block["COMMON_Months"].toString();
        // An empty name between two commas would make it 11.
        EXPECT_EQ(months.split(u',', Qt::SkipEmptyParts).size(), 12);
        EXPECT_FALSE(months.contains(u' '));
    }
}

TEST_F(InterfaceTexts, EveryLanguageHasTheEnglishKeysAndPlaceholders)
{
    const QStringList sizelessInThai{"OL_Msg_FullDownload_Message", "OL_Msg_DataUpdate_Message"};
    const QJsonObject english = UIStrings::appStrings().value("en");
    for (const auto& [code, block] : UIStrings::appStrings().asKeyValueRange()) {
        EXPECT_EQ(block.keys(), english.keys()) << qPrintable(code);
        UIStrings::setInterfaceLanguage(code);
        for (const QString& key : english.keys()) {
            SCOPED_TRACE(qPrintable(code + u' ' + key));
            // These two Thai texts must carry none of the fixed words, the others as many as the
            // English ones.
            const bool sizeless = code == "th" && sizelessInThai.contains(key);
            EXPECT_NE(UIStrings::app(key), "");
            EXPECT_EQ(fixedWords(UIStrings::app(key)), sizeless ? QStringList() : fixedWords(english[key].toString()));
        }
    }
}

TEST_F(InterfaceTexts, ALanguageWithoutTextsGivesEnglish)
{
    UIStrings::setInterfaceLanguage("zh");
    EXPECT_TRUE(UIStrings::needsUnicodeFont());

    UIStrings::setInterfaceLanguage("ja");
    EXPECT_EQ(UIStrings::langCode, "en");
    EXPECT_EQ(UIStrings::app("PUB_Btn_GoBack"), "Go back");
    EXPECT_FALSE(UIStrings::needsUnicodeFont());
}

TEST_F(InterfaceTexts, ContentTextsFallBackToTheInterfaceLanguage)
{
    UIStrings::setInterfaceLanguage("es");
    // Set directly, this changes the language code but leaves app() with the Spanish texts.
    UIStrings::langCode = "fr";
    UIStrings::setCurrentLocStrings(
        {{"PUB_Wine", "Vin"}, {"PUB_Btn_Home", "Accueil"}, {"PUB_Btn_Retry", ""}, {"PUB_Type", 7}});

    // A content text that is present wins even when it is empty, as the retry button shows; only a
    // missing key goes on to the interface language. A number comes out as text.
    const struct {
        const char *key, *loc, *app;
    } cases[] = {
        {"PUB_Wine", "Vin", ""},
        {"PUB_Btn_Home", "Accueil", "Inicio"},
        {"PUB_Btn_Retry", "", "Reintentar"},
        {"PUB_Btn_Ok", "Aceptar", "Aceptar"},
        {"PUB_Type", "7", ""},
        {"PUB_Unknown", "", ""},
    };
    for (const auto& [key, loc, app] : cases) {
        EXPECT_EQ(UIStrings::loc(key), loc) << key;
        EXPECT_EQ(UIStrings::app(key), app) << key;
    }
    // The second argument switches the fallback off.
    EXPECT_EQ(UIStrings::loc("PUB_Btn_Ok", true), "");

    UIStrings::setCurrentLocStrings({});
    EXPECT_EQ(UIStrings::loc("PUB_Btn_Home"), "Inicio");
}

TEST_F(InterfaceTexts, TheSecondBrandReplacesTheFirstNameAndHomePage)
{
    // Holds the name and the page twice, to show that only the first of each is replaced, and a
    // lower-case name that stays.
    const QString text = "tarvex Tarvex Tarvex www.tarvex.example www.tarvex.example";
    UIStrings::setCurrentLocStrings({{"PUB_Wine", text}});
    EXPECT_EQ(UIStrings::loc("PUB_Wine"), text);

    start(Branding::BRINDEL);
    UIStrings::setCurrentLocStrings({{"PUB_Wine", text}});
    EXPECT_EQ(UIStrings::loc("PUB_Wine"), "tarvex Brindel Tarvex www.brindel.example www.tarvex.example");
    EXPECT_TRUE(UIStrings::app("SPL_Msg_NewUpdate_Required").startsWith("Brindel must be updated"));
}

} // namespace tarvex
