/*
 * Opens the detail page through a Guest, which runs the application against a test server, and
 * checks what the page shows. The server's answer to the item query is reshaped before the page is
 * opened, since the page asks for its data on opening and a rule set afterwards would miss that
 * request. Texts and parts are then read back by name. The tests cover the plain page, the
 * filtering and scrolling of facts and tabs, and the loss of data or pictures.
 */
#include "shell/GenericPopUp.h"
#include "support/DetailWalks.h"

namespace tarvex::test {

namespace {

/// Gives the next item \a facts lines of facts, and the tabs "Tab 1", "Tab 2" and so on with these texts.
void describeNextItem(Guest& guest, int facts, const QStringList& tabs)
{
    // Captures by value, because the server runs this when the request arrives, after the function
    // has returned. Facts and tabs share one numbering: with 10 facts and four tabs, num 11 is
    // "Tab 1" with tabs[0], stored as "field11", and num 14 is "Tab 4" with tabs[3].
    const auto describe = [=](QJsonObject& answer) {
        QJsonArray fields;
        QJsonObject data = answer["data"].toObject();
        for (int num = 1; num <= facts + tabs.size(); ++num) {
            const bool isTab = num > facts;
            // The first line has a field name of its own, as the page is expected to show it
            // without the label "Fact", unlike the lines after it.
            fields << QJsonObject{{"num", num},
                                  {"label", isTab ? QString("Tab %1").arg(num - facts) : "Fact"},
                                  {"tab", isTab},
                                  {"field", num == 1 ? "presentacion" : "other"}};
            // Mixes tags with a bare & and <, so that the page has to drop the markup and the
            // picture and still keep "R&D <3 ".
            data[QString("field%1").arg(num)] =
                isTab ? tabs[num - facts - 1] : "<b>R&D <3 <img src='https://spy.example/'>";
        }
        answer["fields"] = fields;
        answer["data"] = data;
    };
    guest.server.patch("query=item", describe, 1);
}

Guest& openAndAwaitTransition(Guest& guest, int articleId)
{
    // Sets the article and changes the screen directly, without a tap in a list. The second that
    // passes lets the transition end before a test reads or touches the page.
    guest.main().selData.articleId = articleId;
    guest.main().switchToScreen(Screens::Detail);
    return guest.wait(1s);
}

} // namespace

TEST(DetailPage, ShowsTheWineThatTheGuestChose)
{
    Guest guest;
    Main& main = guest.startInCategory(1).main();
    // These must be set before the drink is opened, since they go into its request as hl and gl.
    main.glassList = main.selData.highlight = main.selData.worldHighlight = true;
    openDrink(guest, 1);
    const FormFields query{{"query", "item"}, {"lang", 1}, {"ct", 1}, {"id", 1}, {"hl", 1}, {"gl", 1}};
    EXPECT_EQ(guest.server.requests("query=item").last(), query);
    EXPECT_EQ(guest.title(), "Wines from Spain: Sommelier's choice (by the glass)");
    EXPECT_EQ(guest.textOf("txtName"), "Alto Mirlo Crianza 2022");
    EXPECT_TRUE(guest.sees("Type: Red\nProducer: Bodegas Alto Mirlo"));
    EXPECT_EQ(guest.textOf("txtPriceFootNote"), "Glass. VAT included");
    EXPECT_EQ(guest.textOf("txtSecondPrice"), "24,00 €");
    EXPECT_EQ(guest.textOf("txtSecCurrencySecondPrice"), "US$ 26,40");

    EXPECT_FALSE(guest.press("Enlarge").parts("largeImage").isEmpty());
    EXPECT_FALSE(guest.pressPart("mcClose").main().transBkg);

    main.glassList = false;
    // Here the vintage stands in a text of its own, whereas the name of drink 1 above ended with
    // it.
    EXPECT_TRUE(openDrink(guest, 5).textOf("txtName").endsWith("Viejo"));
    EXPECT_EQ(guest.textOf("txtVintage"), "2010");

    // A drink that is still resting has a notice in place of the order button, and pressing the
    // notice explains it.
    EXPECT_TRUE(openDrink(guest, 15).parts("mcBtnOrder").isEmpty());
    EXPECT_TRUE(guest.press("Available from September 2035").sees("resting in our cellar"));

    // Leaves the page first, so that opening the drink again sends a new request, whose answer
    // then lacks the settings. The order button goes, but the purchase options stay.
    guest.back().server.patch("query=item", [](QJsonObject& answer) { answer.remove("settings"); });
    EXPECT_TRUE(openDrink(guest, 1).parts("mcBtnOrder").isEmpty());
    guest.pressPart("mcBtnPurchaseOpt").pressPart("mcShop");
    EXPECT_FALSE(main.transBkg) << "without stock, a row only closes the box";
}

TEST(DetailPage, FiltersTheFactsScrollsThemAndOpensTheFirstTabWithAText)
{
    Guest guest;
    describeNextItem(guest.startInCategory(1), 10, {"", "Second", "Third", "Fourth"});
    openAndAwaitTransition(guest, 1);
    EXPECT_TRUE(guest.parts("mcHand").isEmpty());
    EXPECT_TRUE(guest.texts().filter("R&D <3").value(0).startsWith("R&D <3 \nFact: R&D <3"));
    // Tab 1 is left out because its text is empty, and Tab 4 is not offered although it has one.
    // "Third" belongs to a tab that is offered but not yet open, so Tab 2 is the one that opens.
    EXPECT_FALSE(guest.sees("Tab 1") || guest.sees("Tab 4") || guest.sees("Fourth") || guest.sees("Third"));
    EXPECT_EQ(guest.textOf("txtDescTitle"), "Tab 2");
    EXPECT_TRUE(guest.press("Tab 3").sees("Third"));
    EXPECT_FALSE(guest.sees("Second"));

    // One fact more than before, which is enough for mcHand to appear.
    describeNextItem(guest.back(), 11, {});
    openAndAwaitTransition(guest, 1);
    EXPECT_TRUE(guest.parts("mcTabs").isEmpty());
    // The position is taken before the touch, because the touch removes the hand and it could not
    // be found afterwards.
    const QPointF hand = guest.boxOf(guest.part("mcHand")).center();
    guest.useTouch();
    EXPECT_TRUE(guest.fingerDown(hand).parts("mcHand").isEmpty());
    guest.moveFinger(hand - QPointF(0, 120)).fingerUp().settle();
    const QQuickItem* facts = guest.part("txtScrollingText");
    // The drag stops where the text ends, with its lower edge on that of the box. A text 340 high
    // in a box of 300 would stand at y = -40.
    EXPECT_EQ(facts->y() + facts->height(), guest.part("mcInfo")->height());
}

TEST(DetailPage, DoesWithoutABrokenPictureButNotWithoutItsData)
{
    Guest guest;
    // This answer has no data and is given once, so the page fails at first and Retry gets the
    // real one.
    guest.startInCategory(1).server.reply("query=item", R"({"fields": []})", 1);
    guest.server.fail("imagen_detalle", TestServer::Fault::Stall);
    openDrink(guest, 1).press("Retry").tap("Enlarge").wait(1s).tap(QPointF(20, 400));
    EXPECT_TRUE(guest.main().messageBox) << "the backdrop waits for the picture";
    // Once the request for the picture has timed out, the box closes by itself and the page no
    // longer offers to enlarge.
    guest.wait(Settings::urlRequestTimeout);
    EXPECT_TRUE(guest.isReady() && !guest.main().transBkg && !guest.sees("Enlarge"));

    // The request succeeds here but its body is no picture. The frame is left out and the rest of
    // the page stays.
    guest.server.reply("imagen_principal", "no picture");
    EXPECT_TRUE(openDrink(guest, 2).parts("mcImgFrame").isEmpty());
    EXPECT_TRUE(guest.sees("Alto Mirlo Reserva"));
}

} // namespace tarvex::test
