/*
 * Puts the "item" answer of one dish onto the clips and text fields of a page skin. fill() is the
 * entry point and passes the same dish object to the price and allergen helpers, while
 * pictureAddress() is asked separately by the screen that loads the picture. No state is kept
 * here, so everything shown follows from the arguments and Settings.
 */
#include "screens/menu/DishPage.h"

#include "config/LooseValue.h"
#include "config/Settings.h"
#include "config/UIStrings.h"
#include "controls/buttons/DishButtons.h"
#include "display/PictureLoader.h"

namespace tarvex::DishPage {

namespace {

/// One price, with its twin in the second currency and its footnote. \a name is that of the fields, \a key the
/// answer's.
void showPrice(Clip* page, const QJsonObject& dish, const QString& name, const QString& key, const QString& footNote,
               const QString& sign = {})
{
    // The number decides and the text is shown. For the key "price", "price_text" appears only
    // when "price_number" is above zero; otherwise the field is emptied.
    const auto amount = [&](const QString& stem) {
        return toNumber(dish[stem + "_number"]) > 0 ? sign + toText(dish[stem + "_text"]) : QString();
    };
    page->textField("txt" + name).setText(amount(key));
    page->textField("txtSec" + name).setText(amount("sec" + key));
    // The footnote depends on the main price alone, so a second-currency price without a main one
    // gets no note.
    page->textField("txt" + name + "FootNote").setText(amount(key).isEmpty() ? QString() : footNote);
}

void showPrices(Clip* page, const QJsonObject& dish, const QJsonObject& settings)
{
    // The price fields are left as the skin has them, not emptied.
    if (isTruthy(settings["hideprice"]))
        return;
    const QString vatNote =
        UIStrings::loc(isTruthy(settings["vatincluded"]) ? "PUB_Vat_Included" : "PUB_Vat_NotIncluded");
    showPrice(page, dish, "Price", "price", isTruthy(settings["vatinfo"]) ? vatNote : QString());
    showPrice(page, dish, "HalfRationPrice", "price_halfration", UIStrings::loc("PUB_HalfRation_Price"));
    showPrice(page, dish, "ExtraPrice", "price_extra", toText(dish["price_extra_desc"]), "+");
}

void showAllergens(Clip* container, const QJsonObject& dish)
{
    const QString ids = toText(dish["allergens_id"]);
    if (ids.isEmpty() || ids == "0")
        return;
    // Names are paired with ids by position. With ids "3,7" and the single name "Milk", icon 7
    // gets an empty caption, because value() tolerates an index past the end.
    const QStringList names = toText(dish["allergens_desc"]).split(u',');
    int index = 0;
    for (const QString& id : ids.split(u',')) {
        const int x = index * Settings::menuDetailAllergenIconSeparation;
        // Only the left edge of an icon is tested: the first one that would start at or beyond the
        // screen width ends the row.
        if (container->x() + x >= Settings::appResolution.width())
            break;
        auto* icon = new MenuAllergenButton(toInt(id.trimmed()), names.value(index++).trimmed(), container);
        icon->setX(x);
    }
}

} // namespace

bool isTextMenu(const QJsonObject& dish)
{
    return isTruthy(dish["menu_theme"]);
}

QUrl pictureAddress(const QJsonObject& dish)
{
    if (!isTextMenu(dish))
        return answerPictureAddress(toText(dish["image"]));
    const QString path = toText(dish["menu_theme"]);
    return answerPictureAddress(Settings::offlineMode ? Settings::olWebRoot + u'/' + path : path);
}

void fill(Clip* page, const QJsonObject& dish, const QJsonObject& settings)
{
    page->setFrame(isTextMenu(dish) ? 2 : 1);
    page->textField("txtName").setText(toText(dish["name"]));
    page->textField("txtScrollingText").setHtml(toText(dish["description"]));
    showPrices(page, dish, settings);
    showAllergens(page->part("mcIconsContainer"), dish);
}

} // namespace tarvex::DishPage
