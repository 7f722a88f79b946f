/*
 * Paints small sheets from pictures in a temporary folder and checks single pixels to see which
 * picture landed in which tile. answerWith() builds the server's answer, and savePicture() puts
 * plain 14x10 pictures where paint() looks for them. The colours tell the sources apart.
 */
#include "spritegen/MenuTypeSpritesheet.h"

#include "support/Printers.h"

#include <QDir>
#include <QTemporaryDir>

namespace tarvex {
namespace {

QJsonObject answerWith(const QStringList& images)
{
    QJsonArray types;
    for (const QString& image : images)
        types << QJsonObject{{"image", image}};
    return {{"type_items", types}, {"image_path", "menu"}, {"image_tn_resolution", "14x10"}};
}

void savePicture(const QString& path, Qt::GlobalColor colour)
{
    QImage picture(14, 10, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()) && picture.save(path));
}

TEST(MenuTypeSpritesheet, ScalesThumbnailsIntoTilesAndFallsBackToTheGenericPicture)
{
    const QTemporaryDir root;
    savePicture(root.filePath("menu/tn/red.png"), Qt::red);
    savePicture(root.filePath("outside.png"), Qt::green);
    // The third name leads from menu/tn to the green picture, which exists, so green in its tile
    // would show that a path had left the folder.
    const QJsonObject answer = answerWith({"", "missing.png", "../../outside.png", "", "", "red.png"});
    EXPECT_EQ(MenuTypeSpritesheet::paint(answer, root.path()).pixelColor(0, 0), Qt::black);

    savePicture(root.filePath("www/public/img/tq-public_menutype_generic.png"), Qt::blue);
    const QImage sheet = MenuTypeSpritesheet::paint(answer, root.path());
    EXPECT_EQ(sheet.size(), QSize(1024, 1024));
    for (const int x : {0, 282, 564})
        EXPECT_EQ(sheet.pixelColor(x, 0), Qt::blue);
    // Six types lie three to a row in tiles of 282x200, so the sixth covers x 564 to 845 and y 200
    // to 399.
    EXPECT_EQ(sheet.pixelColor(564, 200), Qt::red);
    EXPECT_EQ(sheet.pixelColor(845, 399), Qt::red);
    EXPECT_EQ(sheet.pixelColor(846, 400), Qt::black);
}

TEST(MenuTypeSpritesheet, GrowsWithTheNumberOfTypesUpToSeventy)
{
    for (const auto& [count, side] : {std::pair{0, 512}, {3, 1024}, {16, 2048}, {70, 2048}, {71, 0}})
        EXPECT_EQ(MenuTypeSpritesheet::paint(answerWith(QStringList(count, "")), {}).width(), side) << count;
}

} // namespace
} // namespace tarvex
