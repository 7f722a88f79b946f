#include "painter/drinks/Drinks.h"

#include "painter/drinks/Recipes.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace tarvex::paint::drinks {

namespace {

/// One of the two kinds of picture that a drink may have.
struct PictureKind {
    QString table;
    QImage (*paint)(const Serving&, QSize);
};

const PictureKind pictureKinds[] = {{"imagen_principal", paintCutOut}, {"imagen_detalle", paintCloseUp}};

/// The first value that `statement` finds for `id`; empty when there is none, or no such table.
QString lookUp(const QString& statement, const QVariant& id)
{
    QSqlQuery query;
    query.prepare(statement);
    query.addBindValue(id);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

Drink drinkOf(const QSqlRecord& category, const QSqlRecord& item)
{
    // The categories differ in their columns.
    const auto value = [&](const QString& column) { return item.contains(column) ? item.value(column) : QVariant(); };
    const auto nameIn = [&](const QString& table) {
        return lookUp(QString(R"(SELECT "%1" FROM "%1" WHERE ID = ?)").arg(table), value("ID_" + table));
    };
    const auto english = [](const QString& table, const QString& column, const QVariant& id) {
        return lookUp(QString("SELECT %2 FROM %1_texto WHERE ID_idioma = 1 AND ID_%1 = ?").arg(table, column), id);
    };
    const QString table = category.value("tabla").toString();
    const QString mainGrape = "SELECT componente FROM %1_componente AS blend JOIN componente "
                              "ON componente.ID = ID_componente WHERE ID_%1 = ? ORDER BY blend.ID";
    return {.category = Drink::Category(category.value("ID").toInt()),
            .name = item.contains("nombre") ? value("nombre").toString() : english(table, "nombre", value("ID")),
            .type = english("tipo", "tipo_texto", value("ID_tipo")),
            .origin = nameIn(item.contains("ID_do") ? "do" : "region"),
            .vintage = value("anada").toString(),
            .grape = lookUp(mainGrape.arg(table), value("ID")),
            .house = nameIn("productor")};
}

/// From a text such as "300x640".
QSize sizeOf(const QVariant& dimensions)
{
    const QString text = dimensions.toString();
    return {text.section('x', 0, 0).toInt(), text.section('x', 1).toInt()};
}

void addPictures(Jobs& jobs, const QSqlRecord& category, const QSqlRecord& item)
{
    const Serving serving = servingFor(drinkOf(category, item));
    for (const auto& [table, paint] : pictureKinds) {
        const QVariant id = item.value("ID_" + table);
        if (id.isNull())
            continue;
        const QString folder = QString("local/images/ct%1/%2/").arg(category.value("ID").toString(), table);
        jobs.emplace_back(
            folder + lookUp(QString("SELECT %1 FROM %1 WHERE ID = ?").arg(table), id),
            [serving, paint, size = sizeOf(category.value(table + "_dim"))] { return paint(serving, size); });
        // A thumbnail is painted at twice its size, so that lettering and highlights are averaged, not skipped.
        jobs.emplace_back(
            folder + "tn/" + lookUp(QString("SELECT %1_tn FROM %1 WHERE ID = ?").arg(table), id),
            [serving, size = sizeOf(category.value(table + "_dim_tn"))] {
                return paintCutOut(serving, size * 2).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            });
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
    QSqlQuery categories("SELECT * FROM categoria WHERE cod_tipo_categoria <> 99");
    while (categories.next()) {
        QSqlQuery items("SELECT * FROM " + categories.value("tabla").toString());
        while (items.next())
            addPictures(jobs, categories.record(), items.record());
    }
    return jobs;
}

} // namespace tarvex::paint::drinks
