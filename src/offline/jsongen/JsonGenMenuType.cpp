/*
 * Answers with the dish types of the food menu and a mixed list of dish pictures. One query reads
 * the active dishes in random order, and both parts come from its rows: grouped by type, they give
 * each entry its text, thumbnail and count, and a second pass over the same rows gathers the
 * picture files.
 */
#include "offline/jsongen/Generators.h"
#include "offline/jsongen/GroupBy.h"

#include <QRandomGenerator>

#include <algorithm>

namespace tarvex {

using namespace DbNames;

QJsonObject jsonGenMenuType(const JsonGen& gen)
{
    const Category menu = gen.readCategory(CategoryId::FoodMenu);

    SelectQuery query = menu.activeItems();
    query.addJoinFieldDataTable(TBL_Menu_Image);
    const int typeName = query.select(gen.orderByType(query, TBL_Menu_Type));
    const int typeId = query.select(Sql::column(TBL_Menu_Type, FLD_Common_Id));
    const int pictureId = query.select(Sql::column(TBL_Menu_Image, FLD_Common_Id));
    const int picture = query.select(Sql::column(TBL_Menu_Image, TBL_Menu_Image));
    const int thumbnail = query.select(Sql::column(TBL_Menu_Image, TBL_Menu_Image + FLD_Image_Tn_Suff));
    // A type is pictured by whichever of its dishes comes first.
    query.orderBy("random()");
    const QList<DbRow> dishes = gen.db.getQueryRows(query);

    QJsonArray types;
    for (const QList<DbRow>& ofType : groupBy(dishes, [&](const DbRow& dish) { return toInt(dish[typeId]); })) {
        // The rows come in random order, so the thumbnail of a type can differ from one answer to
        // the next. Three dishes of type 4 give one entry with id 4 and articles 3.
        const DbRow& first = ofType.first();
        const int id = toInt(first[typeId]);
        types << QJsonObject{{"id", id},
                             {"text", gen.orBaseLanguage(first[typeName], TBL_Menu_Type, id)},
                             {"image", first[thumbnail]},
                             {"articles", ofType.size()}};
    }

    QStringList images;
    int lastPictureId = 0;
    for (const DbRow& dish : dishes) {
        if (const int id = toInt(dish[pictureId]); id > 0 && id != lastPictureId) {
            lastPictureId = id;
            images << toText(dish[picture]);
        }
    }
    // Qt holds a null string equal to an empty one, so this drops both kinds of missing file name.
    images.removeAll(QString());
    std::shuffle(images.begin(), images.end(), *QRandomGenerator::global());

    const QString resolutionColumn = TBL_Image_Main + FLD_Image_Dim_Suff + FLD_Image_Tn_Suff;
    return {{"type_items", types},
            {"images", QJsonArray::fromStringList(images)},
            {"image_path", menu.imagePath()},
            {"image_tn_resolution", gen.db.getQueryValueById(TBL_Categ, resolutionColumn, menu.id)}};
}

} // namespace tarvex
