// Scrolls the drinks list beside a bare ListView, and fills its thumbnail cache.

#include "base/Json.h"
#include "controls/lists/BeverageList.h"
#include "controls/lists/BeverageRows.h"
#include "controls/lists/ThumbnailCache.h"
#include "support/Figures.h"
#include "support/Guest.h"
#include "support/Scrolling.h"

#include <QTextDocumentFragment>

using namespace tarvex;
using namespace tarvex::bench;

namespace {

constexpr int rowHeight = Settings::themeListItemSize.height();
/// So few that Qt's own cache holds them for the bare view, which would otherwise decode one for each row.
constexpr int pictureCount = 12;

/// The sample's red wines over and over, each under a name of its own.
QJsonObject longAnswer(int rowCount)
{
    QJsonObject answer = Main::getInstance().dbListData;
    const QList<QJsonObject> sample = records(answer["items"]);
    QJsonArray wines;
    for (int id = 1; id <= rowCount; ++id) {
        QJsonObject wine = sample[id % pictureCount];
        wine["id"] = id;
        wine["name"] = toText(wine.value("name")) + u' ' + QString::number(id);
        wines << wine;
    }
    answer["items"] = wines;
    return answer;
}

/// Every picture is loaded beforehand, or the rows would scroll by without them.
BeverageList* showList(test::Guest& guest, QJsonObject& answer)
{
    auto* list = guest.main().stage.gpuLayer()->addChild(new BeverageList(answer, nullptr));
    for (int row = 0; row <= pictureCount; row += 3) {
        list->scrollTo(row * rowHeight);
        guest.settle();
    }
    return list;
}

ScrolledView scrolledFrom(BeverageList* list, int firstRow)
{
    return {list, [=](double position) { list->scrollTo(firstRow * rowHeight + position); }};
}

QVariantList bareRowsOf(const BeverageList* list)
{
    const auto plain = [](const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); };
    QVariantList rows;
    for (int index = 0; index < list->rowCount(); ++index) {
        const auto row = list->rowAt(index).value<BeverageRow>();
        rows << QVariantMap{{"image", row.image},
                            {"name", plain(row.name)},
                            {"facts", plain(row.infolist)},
                            {"price", row.column1.price}};
    }
    return rows;
}

void measureScrolling(test::Guest& guest, Figures& figures)
{
    QJsonObject few = longAnswer(50);
    QJsonObject many = longAnswer(5000);
    BeverageList* shortList = showList(guest, few);
    BeverageList* longList = showList(guest, many);
    const BareView bare(BareView::Kind::List, bareRowsOf(shortList), shortList->parentItem());

    const QList<double> frame = scrolledFrameTimes(
        {bare.scrolled(), scrolledFrom(shortList, 0), scrolledFrom(longList, 4000)}, {rowHeight, 46});
    figures.note("scrolled frame of a bare ListView", frame[0], "ms");
    figures.note("scrolled frame of 50 drinks", frame[1], "ms");
    figures.note("scrolled frame of 5,000 drinks", frame[2], "ms");
    figures.atMost("drinks list against the bare ListView", frame[1] / frame[0], 1.5, "times");
    figures.atMost("5,000 drinks against 50", frame[2] / frame[1], 1.2, "times");
    shortList->dispose();
    longList->dispose();
}

/// Rests on 600 drinks, each with a full-size picture of its own in place of a thumbnail.
void fillThumbnailCache(test::Guest& guest, Figures& figures)
{
    const QByteArray picture = guest.readFile("local/images/ct1/imagen_principal/1.png");
    QJsonArray wines;
    for (int id = 1; id <= 600; ++id) {
        const QString path = QString("local/images/many/%1.png").arg(id);
        guest.writeFile(path, picture);
        wines << QJsonObject{{"id", id}, {"image_tn", path}};
    }
    QJsonObject answer{{"items", wines}};
    BeverageList* list = showList(guest, answer);

    int tallest = 0;
    for (int row = 0; row < list->rowCount(); row += 4) {
        list->scrollTo(row * rowHeight);
        guest.wait(1s);
        for (const QQuickItem* thumbnail : guest.parts("thumbnail"))
            tallest = std::max(tallest, static_cast<const Thumbnail*>(thumbnail)->image().height());
    }
    constexpr double megabyte = 1024 * 1024;
    figures.atMost("height at which a picture of 640 px is held", tallest, 200, "px");
    figures.atMost("thumbnails held after 600 drinks", static_cast<double>(list->thumbnails()->bytesHeld()) / megabyte,
                   ThumbnailCache::capacityInBytes / megabyte, "MB");
    list->dispose();
}

} // namespace

int main(int argc, char** argv)
{
    const test::TestApplication application(argc, argv);
    test::Guest guest({.offline = true});
    Main& main = guest.startInCategory(Settings::ctWine_Num).main();
    main.currentScreen->setVisible(false);
    main.dbListData =
        main.answerOffline({{"query", "list"}, {"lang", 1}, {"ct", 1}, {"allcountries", 1}, {"type", 6}}).value();

    Figures figures;
    measureScrolling(guest, figures);
    fillThumbnailCache(guest, figures);
    return figures.exitCode();
}
