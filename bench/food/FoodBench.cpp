// Scrolls 500 dish tiles beside a bare GridView, and watches an hour of the slide show.

#include "base/Json.h"
#include "controls/SlideShow.h"
#include "controls/lists/MenuList.h"
#include "support/Figures.h"
#include "support/Guest.h"
#include "support/Scrolling.h"

using namespace tarvex;

namespace {

constexpr int dishCount = 500;

/// The sample's dishes over and over, each under a name of its own.
QJsonObject longMenu(Main& main)
{
    // The dishes are listed by type, so the answers for all the types are joined into one sample.
    QList<QJsonObject> sample;
    const QJsonObject types = main.answerOffline({{"query", "menutype"}, {"lang", 1}}).value();
    for (const QJsonObject& type : records(types["type_items"])) {
        const FormFields request{
            {"query", "list"}, {"lang", 1}, {"ct", Settings::ctMenu_Num}, {"type", toInt(type["id"])}};
        sample += records(main.answerOffline(request)->value("items"));
    }
    QJsonArray dishes;
    for (int id = 1; id <= dishCount; ++id) {
        // The remainder wraps around the sample: with 30 dishes, ids 1 and 31 both take the dish
        // at index 1, and id 30 the one at index 0. The sample must not be empty. The id in the
        // name keeps repeated dishes apart.
        QJsonObject dish = sample[id % sample.size()];
        dish["id"] = id;
        dish["name"] = toText(dish.value("name")) + u' ' + QString::number(id);
        dishes << dish;
    }
    return {{"items", dishes}};
}

void measureScrolling(test::Guest& guest, bench::Figures& figures)
{
    Stage& stage = guest.main().stage;
    auto* list = stage.gpuLayer()->addChild(new MenuList(longMenu(guest.main()), false));
    // Every picture is loaded beforehand, or the tiles would scroll by empty.
    for (int column = 0; column < 18; column += 3) {
        // Six stops, at columns 0, 3, 6, 9, 12 and 15, each given time to settle.
        list->scrollTo(column * Settings::themeMenuListItemSize.width());
        guest.settle();
    }

    // The grid gets its names, prices and pictures from the list's own rows, so both show the same
    // content.
    QVariantList rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        const auto tile = list->rowAt(row).value<MenuListItem>();
        rows << QVariantMap{{"name", tile.name}, {"price", tile.price}, {"image", tile.image}};
    }
    const bench::BareView bare(bench::BareView::Kind::Grid, rows, stage.gpuLayer());

    // Both views go through the same route, in the width of a tile and with a count of 500 / 4 =
    // 125. The times come back in the order of the views.
    const QList<double> frame =
        bench::scrolledFrameTimes({{list, [list](double position) { list->scrollTo(position); }}, bare.scrolled()},
                                  {Settings::themeMenuListItemSize.width(), dishCount / 4});
    figures.note("scrolled frame of 500 dish tiles", frame[0], "ms");
    figures.note("scrolled frame of a bare GridView", frame[1], "ms");
    figures.atMost("dish tiles against the bare GridView", frame[0] / frame[1], 1.5, "times");
    // Ends the list before the slide show is watched on the same stage.
    list->dispose();
}

void watchSlideShow(test::Guest& guest, bench::Figures& figures)
{
    const QJsonObject answer = guest.main().answerOffline({{"query", "menutype"}, {"lang", 1}}).value();
    auto* show = new SlideShow(toText(answer["image_path"]), texts(answer["images"]), {0, 42, 994, 758},
                               guest.main().stage.gpuLayer());
    // Pictures are counted, not drawn.
    show->setVisible(false);
    test::finishPendingWork();
    show->animateSlideShowImage();

    qsizetype mostHeld = 0;
    QSet<qint64> shown;
    // An hour in steps of 100 ms makes 36,000 looks. Pictures that come and go between two looks
    // are not seen.
    for (Duration passed{}; passed < 1h; passed += 100ms) {
        guest.wait(100ms);
        // Asked for anew at each step, since the show's children change as it runs.
        const QList<Picture*> held = show->findChildren<Picture*>();
        mostHeld = std::max(mostHeld, held.size());
        // New children are appended, so the last is the latest picture. The set ignores a key that
        // it already holds, so a picture that stays for many steps counts once. At least one
        // picture must be held whenever this runs.
        shown << held.last()->image().cacheKey();
    }
    figures.note("pictures shown in an hour of slide show", shown.size());
    figures.atMost("pictures that the slide show holds at once", mostHeld, 2);
}

} // namespace

int main(int argc, char** argv)
{
    const test::TestApplication application(argc, argv);
    test::Guest guest({.offline = true});
    // The category's own screen is hidden, so that it is not drawn along with the views that are
    // timed.
    guest.startInCategory(Settings::ctMenu_Num).main().currentScreen->setVisible(false);

    bench::Figures figures;
    measureScrolling(guest, figures);
    watchSlideShow(guest, figures);
    return figures.exitCode();
}
