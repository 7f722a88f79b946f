/*
 * Pins the texts that number_format and an empty CustomSettings make of amounts.
 */
#include "offline/CustomSettings.h"
#include "offline/PhpHelper.h"
#include "support/Printers.h"

namespace tarvex {
namespace {

TEST(Formatting, RoundsHalvesUpAndGroupsThousands)
{
    // Halves go up, towards plus infinity: 0.125 gives 0,13 but -0.125 gives -0,12. A result of
    // zero carries no minus sign, as -0.5 shows, and NaN prints as 0.
    const struct {
        double number;
        int decimals;
        const char* text;
    } cases[] = {{1234.5, 2, "1.234,50"}, {0.125, 2, "0,13"}, {-0.125, 2, "-0,12"},    {999.999, 2, "1.000,00"},
                 {-0.5, 0, "0"},          {qQNaN(), 0, "0"},  {-123456, 0, "-123.456"}};
    for (const auto& [number, decimals, text] : cases)
        EXPECT_EQ(number_format(number, decimals, ",", "."), text);
}

TEST(Formatting, WithoutSettingsAPriceIsTheBareAmount)
{
    const CustomSettings none{QHash<QString, QJsonValue>()};
    EXPECT_EQ(none.moneyFormat(1234.5), "1234.50");
    EXPECT_EQ(none.graduationFormat(0), "0.0");
}

} // namespace
} // namespace tarvex
