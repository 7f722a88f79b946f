// Scrolls the drinks list beside a bare ListView and beside a ListView that draws the same rows, and fills its
// thumbnail cache.

#include "base/Json.h"
#include "controls/lists/BeverageList.h"
#include "controls/lists/BeverageRows.h"
#include "controls/lists/ThumbnailCache.h"
#include "display/TextureAtlas.h"
#include "support/Figures.h"
#include "support/Guest.h"
#include "support/Scrolling.h"

#include <QBuffer>
#include <QTextDocumentFragment>

using namespace tarvex;
using namespace tarvex::bench;

namespace {

constexpr int rowHeight = Settings::themeListItemSize.height();
/// So few that Qt's own cache holds them for the bare view, which would otherwise decode one for each row.
constexpr int pictureCount = 12;
/// Where the row that a list is scrolled to lies on the screen, which is of the design's size. The rows begin 14 px
/// within the list, and are as wide as a card.
constexpr QRect firstRowInView(Settings::themeListPosLeft + 14, Settings::topBarHeight + 14, 890, rowHeight);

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

/// Where a plain Image finds a region of the theme's atlas: in a file of its own. Empty when there is no such region.
QUrl atlasRegionFile(const test::Guest& guest, const QString& region)
{
    const QString path = "bench/atlas/" + region + ".png";
    if (!guest.hasFile(path)) {
        const QImage picture = TextureAtlas::currentThemeAtlas().region(region);
        if (picture.isNull())
            return {};
        QByteArray file;
        QBuffer buffer(&file);
        picture.save(&buffer, "PNG");
        guest.writeFile(path, file);
    }
    return QUrl::fromLocalFile(guest.filePath(path));
}

/// For SameRows.qml: the texts as they are, and the pictures as files.
QVariantList sameRowsOf(const BeverageList* list, const test::Guest& guest)
{
    const auto pricesOf = [&](const BeverageRow& row) {
        QVariantList prices;
        for (const PriceColumn& column : {row.column1, row.column2, row.column3}) {
            prices << QVariantMap{
                {"icon", atlasRegionFile(guest, column.icon)}, {"price", column.price}, {"secprice", column.secprice}};
        }
        return prices;
    };
    QVariantList rows;
    for (int index = 0; index < list->rowCount(); ++index) {
        const auto row = list->rowAt(index).value<BeverageRow>();
        rows << QVariantMap{{"name", row.name},
                            {"facts", row.infolist},
                            {"indicator", row.indicator_color},
                            {"image", row.image},
                            {"placeholder", atlasRegionFile(guest, row.placeholder)},
                            {"detail", row.itemdetail},
                            {"prices", pricesOf(row)}};
    }
    return rows;
}

/// Over white, which shows what the translucent card lets through.
QImage pictureOfRow(test::Guest& guest, const ScrolledView& view, int row)
{
    view.item->setVisible(true);
    view.scrollTo(row * rowHeight);
    guest.settle();
    const QImage picture = guest.main().stage.capture({}, Qt::white).copy(firstRowInView);
    view.item->setVisible(false);
    return picture;
}

/// Those that differ by more than \a shades of 255 in a channel.
int differingPixels(const QImage& one, const QImage& other, int shades)
{
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            differing += difference > shades ? 1 : 0;
        }
    }
    return differing;
}

/// Of the rows of the sample's drinks, the one that differs most: by so many pixels, each more than 4 shades off.
int mostPixelsDrawnOtherwise(test::Guest& guest, const ScrolledView& list, const ScrolledView& yardstick)
{
    constexpr int shades = 4;
    int most = 0;
    for (int row = 0; row < pictureCount; ++row) {
        const QImage ours = pictureOfRow(guest, list, row);
        most = std::max(most, differingPixels(ours, pictureOfRow(guest, yardstick, row), shades));
    }
    return most;
}

void measureScrolling(test::Guest& guest, Figures& figures)
{
    QJsonObject few = longAnswer(50);
    QJsonObject many = longAnswer(5000);
    BeverageList* shortList = showList(guest, few);
    BeverageList* longList = showList(guest, many);
    const BareView bare(BareView::Kind::List, bareRowsOf(shortList), shortList->parentItem());
    const BareView sameRows(QUrl("qrc:/SameRows.qml"), Qt::Vertical, sameRowsOf(shortList, guest),
                            shortList->parentItem());
    const QList<ScrolledView> views{bare.scrolled(), sameRows.scrolled(), scrolledFrom(shortList, 0),
                                    scrolledFrom(longList, 4000)};
    for (const ScrolledView& view : views)
        view.item->setVisible(false);

    // Qt Quick smooths the card's round corners otherwise than the atlas's painter does: 6 pixels at each. Any other
    // change to the rows or to the yardstick shows in hundreds of pixels.
    figures.atMost("pixels of a drinks row that its yardstick draws otherwise",
                   mostPixelsDrawnOtherwise(guest, views[2], views[1]), 32, "px");
    const QList<double> frame = scrolledFrameTimes(views, {rowHeight, 46});
    figures.note("scrolled frame of a bare ListView", frame[0], "ms");
    figures.note("scrolled frame of a ListView that draws the same rows", frame[1], "ms");
    figures.note("scrolled frame of 50 drinks", frame[2], "ms");
    figures.note("scrolled frame of 5,000 drinks", frame[3], "ms");
    figures.note("drinks list against the bare ListView", frame[2] / frame[0], "times",
                 "no limit: the cost of the look's card and texts in software");
    figures.atMost("drinks list against a ListView that draws the same rows", frame[2] / frame[1], 1.2, "times");
    figures.atMost("5,000 drinks against 50", frame[3] / frame[2], 1.2, "times");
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
