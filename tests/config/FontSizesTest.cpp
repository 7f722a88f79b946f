/*
 * Checks that a block of font sizes takes new values for all its names or for none.
 */
#include "config/FontSizes.h"

#include "support/Printers.h"

#include <QJsonDocument>

namespace tarvex {

TEST(FontSizeBlock, IsReplacedWholeOrNotAtAll)
{
    // Rows ending in 22 and 16 expect the old sizes: a missing, zero, negative, unreadable or huge
    // value keeps out the good one beside it too.
    const struct {
        const char* fonts;
        int name, price;
    } cases[] = {
        {R"({"name": 30, "price": 12})", 30, 12},
        {R"({"name": "30", "price": "12px", "other": 0})", 30, 12},
        {R"({"name": 30})", 22, 16},
        {R"({"name": 30, "price": 0})", 22, 16},
        {R"({"name": -30, "price": 12})", 22, 16},
        {R"({"name": 30, "price": "large"})", 22, 16},
        {R"({"name": 1e30, "price": 12})", 22, 16},
        {"{}", 22, 16},
    };
    for (const auto& [fonts, name, price] : cases) {
        FontSizeBlock block{{"name", 22}, {"price", 16}};
        block.replace(QJsonDocument::fromJson(fonts).object());
        EXPECT_EQ(block["name"], name) << fonts;
        EXPECT_EQ(block["price"], price) << fonts;
    }
}

} // namespace tarvex
