#include "painter/drinks/Drinks.h"

#include "painter/drinks/Recipes.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace tarvex::paint::drinks {

namespace {

/// One of the two picture columns of a drink.
struct PictureKind {
    QString column;
    QSize size;
    QSize thumbnailSize;
    QImage (*paint)(const Serving&, QSize);
};

const PictureKind pictureKinds[] = {
    {"imagen_principal", {300, 640}, {120, 200}, paintCutOut},
    {"imagen_detalle", {640, 640}, {128, 128}, paintCloseUp},
};

/// An item's value, or nothing where its category has no such column.
QString textOf(const QSqlRecord& item, const QString& column)
{
    return item.contains(column) ? item.value(column).toString() : QString();
}

/// The name of the row of the look-up table `table` that the item refers to.
QString lookUp(const QSqlRecord& item, const QString& table)
{
    QSqlQuery query;
    query.prepare(QString("SELECT \"%1\" FROM \"%1\" WHERE ID = ?").arg(table));
    query.addBindValue(textOf(item, "ID_" + table));
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

Drink drinkOf(int category, const QSqlRecord& item)
{
    return {.category = Drink::Category(category),
            .name = textOf(item, "nombre"),
            .type = lookUp(item, "tipo"),
            .origin = lookUp(item, "region"),
            .vintage = textOf(item, "anada")};
}

void addPictures(Jobs& jobs, int category, const QSqlRecord& item)
{
    const Serving serving = servingFor(drinkOf(category, item));
    for (const PictureKind& kind : pictureKinds) {
        const QString folder = QString("local/images/ct%1/%2/").arg(category).arg(kind.column);
        if (const QString file = textOf(item, kind.column); !file.isEmpty())
            jobs.emplace_back(folder + file, [serving, &kind] { return kind.paint(serving, kind.size); });
        if (const QString file = textOf(item, kind.column + "_tn"); !file.isEmpty()) {
            // Painted at twice the size, so that lettering and highlights are averaged rather than skipped.
            jobs.emplace_back(folder + "tn/" + file, [serving, size = kind.thumbnailSize] {
                return paintCutOut(serving, size * 2).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            });
        }
    }
}

} // namespace

Jobs pictureJobs(const Sources& sources)
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
    database.setDatabaseName(sources.database);
    database.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!database.open())
        return {};

    Jobs jobs;
    QSqlQuery categories("SELECT ID, tabla FROM categoria WHERE cod_tipo_categoria <> 99");
    while (categories.next()) {
        QSqlQuery items(QString("SELECT * FROM \"%1\"").arg(categories.value("tabla").toString()));
        while (items.next())
            addPictures(jobs, categories.value("ID").toInt(), items.record());
    }
    return jobs;
}

} // namespace tarvex::paint::drinks
