/*
 * Takes one guest through the life of an offline copy: it is downloaded from the options, serves
 * the screens with the server switched off, is updated after a change in the server's database,
 * and is deleted. The steps share a single Guest and build on each other, so their order counts:
 * the wine chosen offline is the one renamed later.
 */
#include "base/Json.h"
#include "support/DetailWalks.h"
#include "support/Walks.h"

namespace tarvex::test {

TEST(WithoutNetwork, ADownloadedCopyServesEveryGuestScreenUntilItIsUpdatedAndDeleted)
{
    Guest guest;
    guest.start().openOptions().press("Offline mode").pressPart("btnSwitch").press("Continue");
    EXPECT_TRUE(guest.sees("Download finished"));

    guest.server.setListening(false);
    walkToSpanishReds(guest);
    EXPECT_EQ(guest.title(), "Red Wines from Spain");
    guest.pressAt({800, 150});
    ASSERT_EQ(guest.screen(), Screens::Detail);
    const int wine = guest.main().selData.articleId;
    EXPECT_TRUE(guest.hasFile(guest.main().selData.articleData["image"].toString()));
    EXPECT_TRUE(
        enterPin(guest.pressPart("mcBtnOrder").pressPart("mcBottle")).sees("cannot be recorded in offline mode"));
    EXPECT_EQ(guest.press("Home").screen(), Screens::Home);

    guest.chooseLanguage("Español").pressPart("mcEat").press("Para compartir").press("Jamón ibérico");
    EXPECT_EQ(guest.title(), "Sobre este plato");
    EXPECT_FALSE(guest.part("mcHolder")->property("empty").toBool());
    EXPECT_THAT(guest.server.requests("query=type"), testing::IsEmpty());

    guest.server.setListening(true);
    // Changes the server's database and not the copy, which the update has to bring level.
    guest.server.sql("UPDATE vino SET nombre = nombre || ' (new)' WHERE ID = ?", {wine});
    guest.home().openOptions().press("Offline mode").press("Update data").press("Continue").press("OK");
    EXPECT_TRUE(walkToSpanishReds(guest).sees("(new)"));

    guest.home().openOptions().press("Offline mode").press("Delete data").press("Yes");
    EXPECT_TRUE(guest.sees("Offline mode: Disabled"));
    EXPECT_FALSE(guest.hasFile("local") || guest.hasFile("www"));
    EXPECT_TRUE(guest.hasFile("tq_locstrings.json"));
    const QJsonObject settings = parseJsonObject(guest.readFile("tq_settings.json")).value();
    EXPECT_TRUE(settings["offlinelastupdate"].isNull());
    EXPECT_EQ(settings["offlinebaselanguage"], 1);
    EXPECT_TRUE(guest.back().pressPart("mcClose").chooseLanguage("English").isReady());
    // The count stands at one because the walk after the update reads the copy even with the
    // server listening; the list is asked for once the copy is gone.
    EXPECT_THAT(guest.server.requests("query=type"), testing::SizeIs(1));
}

} // namespace tarvex::test
