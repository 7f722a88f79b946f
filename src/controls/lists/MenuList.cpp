/*
 * Builds the tiles of a horizontal list of dishes from an answer, and tells when the list is
 * touched. Each dish becomes a MenuListItem with styled texts, a picture address and allergen
 * icons; the whole set then replaces the rows.
 */
#include "controls/lists/MenuList.h"

#include "base/Json.h"
#include "base/ListFilters.h"
#include "base/Text.h"
#include "display/Look.h"
#include "display/PictureLoader.h"
#include "display/RichText.h"

namespace tarvex {

namespace {

constexpr int allergenFieldNum = 2;
constexpr int knownAllergens = 14;

/// The theme's icon or else a built-in one: an allergen is never left out for lack of a picture.
QUrl allergenIcon(int id)
{
    if (id < 1 || id > knownAllergens)
        return Look::icon("allergen-generic", Qt::white);
    // Theme regions pad the number to two digits and built-in icons do not: allergen 7 is
    // "menuListIconAllergen07" or else "allergen-7".
    const QUrl themed = Look::atlasRegion("menuListIconAllergen" + zeroPad(id, 2));
    return themed.isEmpty() ? Look::icon("allergen-" + QString::number(id), Qt::white) : themed;
}

} // namespace

MenuListItem MenuListItem::of(const QJsonObject& dish, bool hidePrices)
{
    const auto priceText = [&](const QString& price) {
        const bool isShown = !hidePrices && toNumber(dish[price + "_number"]) > 0;
        return isShown ? RichText::styled(toText(dish[price + "_text"])) : QString();
    };
    MenuListItem tile;
    tile.id = toInt(dish["id"]);
    tile.name = RichText::styled(toText(dish["name"]));
    tile.price = priceText("price");
    tile.secprice = priceText("secprice");
    tile.image = answerPictureAddress(toText(dish["image_tn"]));
    // With 4 icon spots, a dish with 6 allergens shows the first 4.
    for (const int id : optionIdsOf(dish, allergenFieldNum).mid(0, Settings::themeMenuListAllgIconSpots))
        tile.allergenIcons << allergenIcon(id).toString();
    return tile;
}

MenuList::MenuList(const QJsonObject& answer, bool hidePrices)
    : TouchList("MenuListSkin", Qt::Horizontal)
    , m_hidePrices(hidePrices)
{
    setObjectName("sprMenuList");
    setY(Settings::topBarHeight + Settings::menuListTopBarHeight);
    // Qt calls childMouseEventFilter only on items with this flag, and touched() is emitted from
    // there.
    setFiltersChildMouseEvents(true);
    updateList(answer);
}

void MenuList::updateList(const QJsonObject& answer)
{
    QList<MenuListItem> tiles;
    for (const QJsonObject& dish : records(answer["items"]))
        tiles << MenuListItem::of(dish, m_hidePrices);
    setRows(tiles);
}

bool MenuList::childMouseEventFilter(QQuickItem* child, QEvent* event)
{
    // This only watches; whether the event is taken from the child is left to the base class.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        emit touched();
    return TouchList::childMouseEventFilter(child, event);
}

} // namespace tarvex
