/*
 * Walks a guest through choosing a continent, a country and a type of drink on the real type map,
 * with stub screens on either side. MapGuest puts a category into the selection, opens the first
 * stub and then enters the map; presses go from step to step and back() retraces them. The
 * selection in main().selData is the shared state: tests put the offer into its ctData and read
 * the chosen ids, texts and flags from it. The map item exists only in steps that show it, so
 * map(), placeOf() and pressPlace() may be called only then.
 */
#include "base/Json.h"
#include "config/UIStrings.h"
#include "controls/map/WorldMap.h"
#include "support/Guest.h"

#include <QJsonDocument>

namespace tarvex::test {

namespace {

enum { wines = 1, liquors = 2, beers = 3, waters = 4, cocktails = 5 };
// These ids have to agree with both the offer and the map: 724 is Spain's entry in the JSON below
// and also the key by which tintOf() finds its outline.
enum { spain = 724, portugal = 620, ireland = 372, britain = 826, cuba = 192, georgia = 268, sweden = 752 };

/// Stands for the screens before and after the type map, so that these journeys end with the selection.
class Neighbour : public GenericScreen {
    void preinit() override { initScreen(); }
    void init() override
    {
        main.sprLoadScreen->hideLoading();
        main.transitions.showTransition(main.transitions.slide());
    }
};

class MapGuest : public Guest {
public:
    explicit MapGuest(int ctId, const test::Setup& setup = {})
        : Guest(setup)
    {
        startInCategory(ctId);
        // Only the screens around the map are replaced, and Screens::Type keeps its real one. The
        // stubs must be registered before open(), which already needs the first of them.
        for (const auto name : {Screens::Initial, Screens::List})
            main().registerScreen(name, [] { return new Neighbour; });
        open(Screens::Initial);
    }

    SelDataHeap& selection() const { return main().selData; }
    // The cast gives null when the step has no map, and the result is dereferenced at once. Tests
    // for such steps therefore look at parts("mcMapContent") instead.
    WorldMap& map() const { return *qobject_cast<WorldMap*>(part("mcMapContent")); }

    Guest& enter() { return open(Screens::Type, Steps::typeMap); }
    Guest& enterWith(const QByteArray& items)
    {
        // The items stay in the selection, so a later plain enter() shows them again. Text that is
        // not a JSON array becomes an empty array without an error, so a typo in a literal looks
        // like an empty offer.
        selection().ctData["items"] = QJsonDocument::fromJson(items).array();
        return enter();
    }
    QPointF placeOf(double longitude, double latitude) const
    {
        // positionOf() counts from the map's own corner, while presses need window coordinates,
        // hence the added corner of the map's box. Longitude comes first, as x does.
        return boxOf(&map()).topLeft() + map().positionOf(longitude, latitude);
    }
    Guest& pressPlace(double longitude, double latitude) { return pressAt(placeOf(longitude, latitude)); }
};

/// Entries named "No. 1" and so on, with ids that no country of the map has.
QByteArray numbered(int count, const QJsonObject& members = {})
{
    QJsonArray entries;
    for (int n = 1; n <= count; ++n) {
        // The shared members are copied first, so that id and text win over members of the same
        // name. The ids run from 1001 to 1000 + count.
        QJsonObject entry = members;
        entry["id"] = 1000 + n;
        entry["text"] = QString("No. %1").arg(n);
        entries << entry;
    }
    return QJsonDocument(entries).toJson();
}

} // namespace

TEST(TypeMap, LeadsByContinentCountryAndTypeAndBackAgain)
{
    MapGuest guest(wines, {.offline = true});
    guest.main().loadLang("en");
    guest.enter();
    EXPECT_EQ(guest.title(), "Choose a continent");
    EXPECT_FALSE(guest.sees("Central America"));
    EXPECT_EQ(guest.map().tintOf(cuba), MapTint::InactiveContinent);
    EXPECT_EQ(guest.pressPart("mcBtnCont3").title(), "Choose a continent");

    EXPECT_EQ(guest.press("Europe").title(), "Wines from Europe");
    EXPECT_EQ(guest.press("Spain").title(), "Wines from Spain");
    EXPECT_EQ(guest.map().tintOf(spain), MapTint::SelectedCountry);
    // Set by hand as a leftover of an earlier list. Choosing a type has to replace it, or the next
    // list would open narrowed to one initial.
    guest.selection().currentFilterInitial = "A";
    EXPECT_EQ(guest.press("Red").screen(), Screens::List);
    EXPECT_EQ(guest.selection().countryId, spain);
    EXPECT_EQ(guest.selection().typeId, 6);
    EXPECT_EQ(guest.selection().typeData.value("text"), "Red");
    EXPECT_EQ(guest.selection().currentFilterInitial, "");

    guest.back().press("Organic");
    // Type and tag exclude each other: choosing the tag puts the type 6 of the previous visit back
    // to 0, and the highlight below does the same to the tag.
    EXPECT_EQ(std::tie(guest.selection().typeId, guest.selection().tagId), std::tuple(0, 1));
    EXPECT_EQ(guest.selection().tagText, "Organic");
    guest.back().press("Sommelier's choice");
    EXPECT_TRUE(guest.selection().highlight);
    EXPECT_EQ(guest.selection().tagId, 0);

    EXPECT_EQ(guest.back().title(), "Wines from Spain");
    EXPECT_EQ(guest.back().title(), "Wines from Europe");
    EXPECT_EQ(guest.map().tintOf(spain), MapTint::ActiveCountry);

    EXPECT_EQ(guest.press("All countries").title(), "Wines");
    EXPECT_TRUE(guest.parts("mcMapContent").isEmpty());
    // The flag is set on the way to the list and outlives the return to the types. Only the next
    // step back, out of "All countries", takes it away again.
    EXPECT_TRUE(guest.press("Sweet").main().selData.allCountries);
    EXPECT_EQ(guest.back().title(), "Wines");
    EXPECT_FALSE(guest.back().main().selData.allCountries);
    EXPECT_EQ(guest.back().title(), "Choose a continent");
    EXPECT_EQ(guest.back().screen(), Screens::Initial);
}

TEST(TypeMap, PressesOnTheMapHitTheOutlines)
{
    MapGuest guest(wines, {.theme = Settings::classicTheme});
    guest.enter();
    EXPECT_EQ(guest.pressPlace(-30, 10).title(), "Choose a continent") << "the sea";
    // A press on a country while the continents are on offer takes two steps at once, yet back()
    // undoes only one of them, so the same place can be pressed again.
    EXPECT_EQ(guest.pressPlace(-64, -33).title(), "Wines from Argentina");
    guest.back();
    EXPECT_EQ(guest.pressPlace(-64, -33).title(), "Wines from Argentina") << "the same country again";
    guest.back();
    // A country without an offer still counts as part of its continent, so the press opens Europe
    // and goes no further.
    EXPECT_EQ(guest.pressPlace(32, 49).title(), "Wines from Europe") << "Ukraine has no wine";
    EXPECT_EQ(guest.pressPlace(-3.5, 45).title(), "Wines from Europe") << "Biscay";
    EXPECT_EQ(guest.pressPlace(-3.7, 40.4).title(), "Wines from Spain");

    // tap() is used because it does not wait for the screen to settle: being ready straight
    // afterwards shows that the press has started nothing.
    guest.tap(guest.placeOf(-3.7, 40.4));
    EXPECT_TRUE(guest.isReady()) << "the country that is chosen already";
    guest.tap(guest.placeOf(-7.9, 38.6));
    EXPECT_FALSE(guest.main().sprLoadScreen->isShown());
    EXPECT_EQ(guest.settle().title(), "Wines from Portugal");
    EXPECT_EQ(guest.map().tintOf(portugal), MapTint::SelectedCountry);
    EXPECT_EQ(guest.map().tintOf(spain), MapTint::ActiveCountry);
    // Going from Spain straight to Portugal replaces the country instead of adding a step, so one
    // back() reaches Europe and not Spain.
    EXPECT_EQ(guest.back().title(), "Wines from Europe");
}

TEST(TypeMap, TypeFirstShowsTheMapOfTheChosenType)
{
    MapGuest guest(liquors);
    EXPECT_EQ(guest.enter().title(), "Liquors");
    EXPECT_EQ(guest.press("Whisky").title(), "Choose a continent");
    EXPECT_EQ(guest.map().tintOf(ireland), MapTint::ActiveCountry);
    EXPECT_EQ(guest.map().tintOf(sweden), MapTint::ActiveContinent);
    // With the type chosen first there is nothing left to ask, so "All countries" and a country
    // both lead straight to the list. The flag set here must be gone once Britain is chosen.
    EXPECT_EQ(guest.press("All countries").screen(), Screens::List);
    EXPECT_EQ(guest.back().press("Europe").title(), "Whisky from Europe");
    EXPECT_EQ(guest.press("Britain").screen(), Screens::List);
    EXPECT_EQ(std::tie(guest.selection().typeId, guest.selection().countryId), std::tuple(10, britain));
    EXPECT_FALSE(guest.selection().allCountries);

    EXPECT_EQ(guest.back().title(), "Whisky from Europe");
    EXPECT_EQ(guest.back().title(), "Choose a continent");
    EXPECT_EQ(guest.back().title(), "Liquors");

    EXPECT_EQ(guest.press("Tequila and mezcal").screen(), Screens::List) << "only Mexico has any";
    // The map was passed over on the way in, so it is passed over on the way back too, and the
    // country that was chosen without asking is forgotten.
    EXPECT_EQ(guest.back().title(), "Liquors");
    EXPECT_EQ(guest.selection().countryId, 0);
    EXPECT_EQ(guest.back().screen(), Screens::Initial);
    EXPECT_EQ(guest.enter().title(), "Liquors");
}

TEST(TypeMap, CategoriesWithoutAMapGoByTypeAlone)
{
    MapGuest guest(cocktails);
    const struct {
        int ctId;
        bool mapDisabled;
        QString type;
    } cases[] = {{cocktails, false, "Classics"}, {waters, true, "Still water"}, {beers, true, "Lager"}};
    for (const auto& [ctId, mapDisabled, type] : cases) {
        SCOPED_TRACE(ctId);
        // One guest serves the three cases, so the whole selection is emptied first; otherwise the
        // ids and flags of the previous category would leak into the next.
        guest.selection() = {};
        guest.selection().ctId = ctId;
        guest.selection().ctData = filterById(guest.main().dbData.value("type"), ctId).value();
        guest.selection().mapDisabled = mapDisabled;

        EXPECT_TRUE(guest.enter().parts("mcMapContent").isEmpty());
        EXPECT_EQ(guest.press(type).screen(), Screens::List);
        EXPECT_EQ(guest.selection().typeData.value("text"), type);
        // Cocktails show no map even with mapDisabled off, and then allCountries stays off as
        // well. It is set only where the flag has switched the map off.
        EXPECT_EQ(guest.selection().allCountries, mapDisabled);
        EXPECT_TRUE(guest.back().sees(type));
        EXPECT_EQ(guest.back().screen(), Screens::Initial);
    }
}

TEST(TypeMap, PassesOverStepsThatLeaveNoChoice)
{
    // The map draws Georgia in Asia.
    const QByteArray europe = R"([{"id": 1, "text": "Europe", "items": [{"id": 724, "text": "Spain", "items": []},
        {"id": 268, "text": "Georgia", "glass": true,
         "items": [{"id": 6, "text": "Red", "glass": true}, {"id": 5, "text": "White"}]}]}])";
    MapGuest guest(wines);
    // Europe is the only continent on offer, so it is chosen without asking. That is why two steps
    // back from Georgia already leave the map.
    EXPECT_EQ(guest.enterWith(europe).title(), "Wines from Europe");
    EXPECT_EQ(guest.map().tintOf(georgia), MapTint::ActiveCountry);
    EXPECT_EQ(guest.pressPlace(43.5, 42).title(), "Wines from Georgia");
    EXPECT_EQ(guest.back().back().screen(), Screens::Initial);

    // By the glass, Spain and White fall away, which leaves Georgia as the only country and passes
    // over that step too. The types are still shown, although Red is the only one left.
    guest.main().glassList = true;
    EXPECT_EQ(guest.enter().title(), "Wines from Georgia (by the glass)");
    EXPECT_FALSE(guest.sees("White"));
    EXPECT_EQ(guest.back().screen(), Screens::Initial);

    // The list by the glass is still on, and none of these entries has a type to offer: Spain and
    // 9 have no items, and 3 is not even an object. From this message back() leads home, not to
    // the previous screen.
    EXPECT_EQ(guest.enterWith(R"([{"id": 1, "items": [{"id": 724}]}, {"id": 9}, 3])").title(),
              "Nothing is available here at the moment");
    EXPECT_EQ(guest.back().screen(), Screens::Home);
    EXPECT_TRUE(guest.isReady());
}

TEST(TypeMap, LongListsWrapOrScroll)
{
    MapGuest guest(wines, {.variant = "ios", .theme = Settings::classicTheme});
    guest.useTouch();
    const QJsonObject types{{"items", QJsonDocument::fromJson(numbered(13)).array()}};
    // Twenty countries with thirteen types each, all in one continent, so the journey starts at
    // the list of countries.
    guest.enterWith(R"([{"id": 1, "items": )" + numbered(20, types) + "}]");
    EXPECT_FALSE(guest.sees("No. 20"));
    guest.drag(guest.positionOf("No. 12"), guest.positionOf("No. 1"));
    EXPECT_EQ(guest.press("No. 20").title(), "Wines from No. 20");

    EXPECT_TRUE(guest.parts("mcMapContent").isEmpty()) << "the map has no such country";
    EXPECT_EQ(guest.part("mcListBkg")->width(), 540);
    EXPECT_EQ(guest.part("txtMsg")->x(), 138);
    // Equal heights mean that the thirteenth entry begins a second column beside the first, after
    // twelve entries in one column.
    EXPECT_EQ(guest.positionOf("No. 13").y(), guest.positionOf("No. 1").y());
    guest.pressAt(guest.positionOf("No. 12") + QPointF(0, 40));
    EXPECT_EQ(guest.screen(), Screens::Type) << "below the last entry's face";

    guest.back().back();
    // With this code one press on an entry of the top level leads to the list, with no country in
    // between.
    guest.selection().ctData["ct_typecode"] = 4;
    guest.enterWith(numbered(60)).drag({900, 300}, {100, 300});
    EXPECT_EQ(guest.press("No. 60").screen(), Screens::List);
}

TEST(TypeMap, HastyPressesTakeOneStepAtATime)
{
    MapGuest guest(wines, {.variant = "ios"});
    guest.enter();
    // Taken before the first tap, as the name "Asia" may no longer be there to find once Europe
    // opens. Of the three hasty taps only the first may count.
    const QPointF asia = guest.positionOf("Asia");
    guest.tap("Europe").tap(asia).wait(500ms).tap(QPointF(100, 130)).settle();
    EXPECT_EQ(guest.title(), "Wines from Europe");
    EXPECT_EQ(guest.part("acButton")->x() + guest.part("acButton")->width(), 1028);

    // Back, while the next country's picture is loading.
    guest.press("Spain").tap(guest.placeOf(-7.9, 38.6)).back();
    // The step back starts from Spain, the last country that was reached, so the pending change to
    // Portugal has to be dropped and must not come up later.
    EXPECT_EQ(guest.title(), "Wines from Europe");
    EXPECT_TRUE(guest.isReady());
    EXPECT_FALSE(guest.main().sprTopBar->part("btnBack")->isDown());

    // Replaced while a step is open, so the new texts show only in the step that back() builds
    // next.
    UIStrings::setCurrentLocStrings({{"PUB_Btn_AllCountries", ""}});
    EXPECT_TRUE(guest.back().parts("acButton").isEmpty());
    EXPECT_EQ(guest.home().screen(), Screens::Home);
}

} // namespace tarvex::test
