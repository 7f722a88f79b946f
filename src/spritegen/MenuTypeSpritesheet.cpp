/*
 * Paints the thumbnails of a list of menu types into one image. The number of types picks the
 * layout; each type's file is read below the root, brought to tile size and drawn at its position
 * in the list. Whoever cuts the sheet must therefore keep the order of the same answer.
 */
#include "spritegen/MenuTypeSpritesheet.h"

#include "base/Json.h"
#include "config/SettingsFiles.h"
#include "spritegen/MenuTypeSheetLayout.h"

#include <QDir>
#include <QPainter>

namespace tarvex::MenuTypeSpritesheet {

namespace {

/// File names come from the data base, and must not lead out of the root.
QImage loadBelow(const QString& rootDirectory, const QString& path)
{
    // Compares whole path segments, so a name such as "a..b.jpg" passes. The null image makes the
    // caller fall back as for a missing file.
    if (path.split(u'/').contains(".."_L1))
        return {};
    return QImage(rootDirectory + u'/' + path);
}

} // namespace

QImage paint(const QJsonObject& answer, const QString& rootDirectory)
{
    const QList<QJsonObject> types = records(answer["type_items"]);
    const auto layout = MenuTypeSheetLayout::forTypeCount(types.size());
    if (!layout)
        return {};

    const QSize tileSize = layout->tile(0).size();
    // The answer states the size as text, width before height. A match spares the scaling.
    const bool storedAtTileSize =
        answer["image_tn_resolution"] == u"%1x%2"_s.arg(tileSize.width()).arg(tileSize.height());
    const auto tilePicture = [&](const QString& path) {
        const QImage picture = loadBelow(rootDirectory, path);
        if (picture.isNull() || storedAtTileSize)
            return picture;
        return picture.scaled(tileSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QString thumbnails = answer["image_path"].toString() + "/tn/";
    const QImage generic =
        tilePicture(Settings::olWebRoot + u'/' + Settings::olPublicDir + "/img/tq-public_menutype_generic.png");

    QImage sheet(layout->size, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    for (int position = 0; position < types.size(); ++position) {
        const QString fileName = toText(types[position]["image"]);
        const QImage thumbnail = fileName.isEmpty() ? QImage() : tilePicture(thumbnails + fileName);
        const QRect tile = layout->tile(position);
        // A picture taken over unscaled may be larger than announced; the clip keeps it off the
        // neighbouring tiles.
        painter.setClipRect(tile);
        painter.drawImage(tile.topLeft(), thumbnail.isNull() ? generic : thumbnail);
    }
    painter.end();
    return sheet;
}

} // namespace tarvex::MenuTypeSpritesheet
