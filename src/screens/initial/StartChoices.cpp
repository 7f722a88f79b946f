#include "screens/initial/StartChoices.h"

#include "base/Json.h"
#include "config/Settings.h"

#include <cmath>

namespace tarvex {

int onlyLanguageId(const QJsonObject& answer, int previous)
{
    const QList<QJsonObject> languages = records(answer["languages"]);
    const int base = toInt(answer["baselanguage"]);
    const int id = !languages.isEmpty() ? toInt(languages.first()["id"]) : base != 0 ? base : previous;
    return id != 0 ? id : 1;
}

Offer Offer::of(const QJsonObject& answer)
{
    Offer offer;
    for (const QJsonObject& category : records(answer["type"])) {
        if (categoryTypeOf(category) == CategoryType::FoodMenu)
            offer.menuAvailable |= toInt(category["count"]) != 0;
        else if (!category["items"].toArray().isEmpty())
            offer.drinks.append(category);
    }
    return offer;
}

Offer::Next Offer::next(Wish wish) const
{
    if (drinks.isEmpty())
        return menuAvailable ? Next::FoodMenu : Next::NotFound;
    if (menuAvailable && wish == Wish::Undecided)
        return Next::EatOrDrink;
    return drinks.size() == 1 ? Next::OnlyCategory : Next::CategoryList;
}

QList<QRectF> layOutRows(qsizetype count, qsizetype mostInOneRow, QSizeF button, QSizeF screen)
{
    const qsizetype inFirstRow = count <= mostInOneRow ? count : (count + 1) / 2;
    if (const double needed = double(inFirstRow) * button.width(); needed > screen.width())
        button *= screen.width() / needed;
    const double rowDistance = inFirstRow < count ? std::floor(1.5 * button.height()) : 0;

    QList<QRectF> places;
    double y = std::round((screen.height() - rowDistance - button.height()) / 2);
    for (const qsizetype inRow : {inFirstRow, count - inFirstRow}) {
        for (int column = 0; column < inRow; ++column) {
            const double middle = (column + 0.5) * screen.width() / double(inRow);
            places.append({QPointF(std::round(middle - button.width() / 2), y), button});
        }
        y += rowDistance;
    }
    return places;
}

} // namespace tarvex
