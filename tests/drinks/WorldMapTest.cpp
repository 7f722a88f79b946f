/*
 * Checks the world map from its data up to its pixels. Places given as longitude and latitude are
 * projected onto the map and resolved to country ids, and the outlines must be usable for drawing
 * and zooming. The zoom and framing transforms are judged by where they put a given rectangle, and
 * the painting by a single pixel under Madrid.
 */
#include "controls/map/MapPainter.h"
#include "controls/map/MapZoom.h"
#include "controls/map/WorldOutlines.h"
#include "support/Printers.h"

#include "config/Settings.h"

#include <QScopedValueRollback>

namespace tarvex {

TEST(WorldOutlines, FindsTheCountryOfAPlaceByItsOutline)
{
    const struct {
        const char* place;
        double longitude;
        double latitude;
        int countryId;
    } cases[] = {
        {"Madrid", -3.7, 40.4, 724},
        {"Majorca", 3, 39.6, 724},
        {"Evora, inside Spain's box", -7.9, 38.6, 620},
        {"the Bay of Biscay, inside France's box", -3.5, 45, 0},
        {"Lesotho, a hole in South Africa", 28.2, -29.5, 426},
        {"Chukotka, beyond the antimeridian", 184, 67, 643},
    };
    for (const auto& [place, longitude, latitude, countryId] : cases) {
        const CountryOutline* found = WorldOutlines::countryAt(WorldOutlines::project(longitude, latitude));
        // A place in no country yields null, which counts as id 0 here, so the Bay of Biscay
        // expects null.
        EXPECT_EQ(found ? found->id : 0, countryId) << place;
    }
}

TEST(WorldOutlines, EveryCountryCanBeFoundDrawnAndZoomedTo)
{
    ASSERT_GT(WorldOutlines::countries().size(), 200);
    for (const CountryOutline& country : WorldOutlines::countries()) {
        SCOPED_TRACE(country.id);
        // Compares addresses, so two countries with one id would fail, and the loop must not copy
        // its elements.
        EXPECT_EQ(WorldOutlines::country(country.id), &country);
        EXPECT_FALSE(WorldOutlines::continentBounds(country.continent).isEmpty());
        EXPECT_TRUE(country.outline.intersects(country.mainland));
        EXPECT_GT(MapZoom::ofCountry(country.mainland).scale, 1);
    }
    EXPECT_FALSE(WorldOutlines::country(250)->mainland.contains(WorldOutlines::project(-53, 4))) << "Guiana";
}

TEST(MapZoom, FitsAWideTargetByItsWidthAndAnyOtherByItsHeight)
{
    // The expected numbers hold for this setting, which is shared by the whole program and is put
    // back when the test ends.
    const QScopedValueRollback variant(Settings::iPadVersion, true);
    const QSizeF map = WorldOutlines::bounds().size();

    const QRectF wide(500, 300, 100, 50);
    const QRectF shown = MapZoom::ofCountry(wide).transform().mapRect(wide);
    EXPECT_EQ(shown.topLeft(), QPointF(300, 20));
    EXPECT_NEAR(shown.width(), 754 - 110 * wide.width() / map.width(), 0.01);
    // A square is fitted by its height: 100 high, it is shown 726 high less 90 times its share of
    // the map's height.
    EXPECT_NEAR(MapZoom::ofCountry({500, 300, 100, 100}).scale, 7.26 - 90 / map.height(), 0.0001);
    EXPECT_EQ(MapZoom::ofContinent(1), (MapZoom{2.99, -1210.3, -320.4}));
}

TEST(MapZoom, FramingKeepsTheSouthOfWhatIsTooTallOrShrinksIt)
{
    const QRectF area(100, 50, 400, 300);
    const auto framed = [&area](const QRectF& subject, Framing framing) {
        return frameSubject(subject, area, framing).mapRect(subject);
    };
    // The area spans y 50 to 350. A height of 100 is centred at y 150 while x stays; a height of
    // 600 ends at 350, so its top is cut off.
    EXPECT_EQ(framed({0, 0, 200, 100}, Framing::Slide), QRectF(0, 150, 200, 100));
    EXPECT_EQ(framed({0, 0, 200, 600}, Framing::Slide), QRectF(0, -250, 200, 600));
    EXPECT_EQ(framed({0, 0, 200, 100}, Framing::Shrink), QRectF(200, 150, 200, 100));
    // Halved to fit the height of 300, the width becomes 100 and is centred: 100 + (400 - 100) / 2
    // = 250.
    EXPECT_EQ(framed({0, 0, 200, 600}, Framing::Shrink), QRectF(250, 50, 100, 300));
}

TEST(MapPainter, TintsACountryInTheThemesColour)
{
    // Moves Madrid to the origin, so that the image's one pixel shows its colour.
    const auto madrid = [](int theme, MapTint tint) {
        const QPointF place = WorldOutlines::project(-3.7, 40.4);
        return paintMap({1, 1}, QTransform::fromTranslate(-place.x(), -place.y()), {{724, tint}}, theme)
            .pixelColor(0, 0);
    };
    EXPECT_EQ(madrid(Settings::modernTheme, MapTint::ActiveCountry).name(), "#ffffff");
    EXPECT_EQ(madrid(Settings::modernTheme, MapTint::SelectedCountry).name(), "#dec554");
    // 0x336600, multiplied with the paper.
    EXPECT_EQ(madrid(Settings::classicTheme, MapTint::SelectedCountry).name(), "#316100");
}

} // namespace tarvex
