/*
 * Turns the rows of a SQLite data base into painting jobs, without painting anything itself. Each
 * row joins a drink with its category, and each picture file it names yields two jobs, one for the
 * picture and one for its thumbnail. The jobs carry copies of what they need, so they don't depend
 * on the row or the query.
 */
#include "painter/drinks/Drinks.h"

#include "painter/drinks/Recipes.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace tarvex::paint::drinks {

namespace {

/// One of the two kinds of picture that a drink may have.
struct PictureKind {
    /// Names the picture's folder, and the category's columns that give its sizes.
    QString table;
    QString fileColumn;
    QImage (*paint)(const Serving&, QSize);
};

const PictureKind pictureKinds[] = {
    {"imagen_principal", "main_picture", paintCutOut},
    {"imagen_detalle", "detail_picture", paintCloseUp},
};

// The stored number is cast as it is, so it has to match the order of Drink::Category.
Drink drinkOf(const QSqlRecord& row)
{
    return {.category = Drink::Category(row.value("category").toInt()),
            .name = row.value("name").toString(),
            .type = row.value("type_name").toString(),
            .origin = row.value("origin").toString(),
            .vintage = row.value("vintage").toString(),
            .grape = row.value("main_grape").toString(),
            .house = row.value("producer").toString()};
}

/// From a text such as "300x640".
QSize sizeOf(const QVariant& dimensions)
{
    // A part that is missing or not a number becomes 0: "300" gives 300 by 0.
    const QString text = dimensions.toString();
    return {text.section('x', 0, 0).toInt(), text.section('x', 1).toInt()};
}

/// Painted at twice its size, so that lettering and highlights are averaged, not skipped.
QImage paintThumbnail(const Serving& serving, QSize size)
{
    // Always a cut-out, even for the thumbnail of a close-up.
    return paintCutOut(serving, size * 2).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void addPictures(Jobs& jobs, const QSqlRecord& row)
{
    // Made once per row, so that all of a drink's pictures show the same serving.
    const Serving serving = servingFor(drinkOf(row));
    for (const PictureKind& kind : pictureKinds) {
        const QString file = row.value(kind.fileColumn).toString();
        if (file.isEmpty())
            continue;
        const QString folder = QString("local/images/ct%1/%2/").arg(row.value("category").toString(), kind.table);
        const QSize size = sizeOf(row.value(kind.table + "_dim"));
        const QSize thumbnailSize = sizeOf(row.value(kind.table + "_dim_tn"));
        // Capturing by value also copies the PictureKind behind the reference.
        jobs.emplace_back(folder + file, [=] { return kind.paint(serving, size); });
        jobs.emplace_back(folder + "tn/" + file, [=] { return paintThumbnail(serving, thumbnailSize); });
    }
}

} // namespace

Jobs pictureJobs(const Sources& sources)
{
    // Given no connection name, this becomes the default connection, which the query below uses
    // implicitly.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
    database.setDatabaseName(sources.database);
    database.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!database.open())
        return {};

    Jobs jobs;
    // The inner join leaves out drinks whose category has no row in categoria. If the query fails,
    // next() returns false and the list stays empty.
    QSqlQuery rows("SELECT * FROM drink JOIN categoria ON categoria.ID = category");
    while (rows.next())
        addPictures(jobs, rows.record());
    return jobs;
}

} // namespace tarvex::paint::drinks
