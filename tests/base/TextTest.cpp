/*
 * Checks the conversions of text, form fields and JSON values by pairs of input and expected
 * output.
 */
#include "base/Text.h"
#include "base/FormFields.h"
#include "base/Json.h"

#include "support/Printers.h"

namespace tarvex {

TEST(Text, FillsEachPlaceholderOnceAndInOrder)
{
    EXPECT_EQ(replaceValues("%s2 %s1, %s3", {"5", "March"}), "March 5, %s3");
    EXPECT_EQ(replaceValues("%s1 and %s1", {"a", "unused"}), "a and %s1");
    // Filling goes on in text that is already filled: the "%s2" brought in by the first value
    // takes the second.
    EXPECT_EQ(replaceValues("%s1", {"<%s2>", "b"}), "<b>");
}

TEST(Text, ShortensAtABlank)
{
    // These 70 + 7 = 77 characters fit a limit of 80, while a 78th sends the cut back to the
    // blank. Text without a blank is cut after 76.
    const QString fits = QString(70, u'a') + " 123456";
    EXPECT_EQ(str_limit(fits, 80), fits);
    EXPECT_EQ(str_limit(fits + "7", 80), QString(70, u'a') + "...");
    EXPECT_EQ(str_limit(QString(100, u'酒'), 80), QString(76, u'酒') + "...");
}

TEST(Text, SpellsPlainly)
{
    EXPECT_EQ(diacriticsRemove("Ñú Œil 酒"), "Nu OEil 酒");
    EXPECT_EQ(capitalize("él  vino tINTO"), "Él  Vino TINTO");
    EXPECT_EQ(zeroPad(7, 2) + zeroPad(123, 2), "07123");
}

TEST(FormFields, EscapesValuesAndKeepsTheOrder)
{
    FormFields fields{{"query", "list"}, {"lang", 0}, {"initial", "É &+=%"}};
    // Setting a field that exists keeps its place; a new one goes to the end.
    fields.set("query", "item").set("id", 7);
    EXPECT_EQ(fields.encode(), "query=item&lang=0&initial=%C3%89%20%26%2B%3D%25&id=7");
    EXPECT_TRUE(FormFields::decode(fields.encode()) == fields);
    EXPECT_EQ(FormFields::decode("a=b+c&flag").value("a"), "b c");
}

TEST(Json, ReadsValuesWhicheverWayTheyCame)
{
    EXPECT_EQ(toInt(" 12px"), 12);
    EXPECT_EQ(toInt(-3.9), -3);
    EXPECT_EQ(toInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt(true) + toInt("x1") + toInt(QJsonValue()), 0);
    EXPECT_EQ(toText(12.50) + toText(1000000), "12.51000000");
    EXPECT_TRUE(isTruthy("0"));
    EXPECT_FALSE(looselyEqual("5", "5.0"));

    // An id matches as text or number, but the bare 3 is no record with the id 3.
    const QJsonArray entries{3, QJsonObject{{"id", "5"}, {"text", "Red"}}};
    EXPECT_EQ(filterById(entries, 5)->value("text"), "Red");
    EXPECT_FALSE(filterById(entries, 3));

    EXPECT_TRUE(parseJsonObject("[]"));
    EXPECT_FALSE(parseJsonObject("[1]") || parseJsonObject("OK") || parseJsonObject(""));
}

} // namespace tarvex
