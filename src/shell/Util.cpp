/*
 * Serves several screens with stored pictures, a fade and localized messages. Addresses of local
 * assets come from Storage, and an empty one means that there is nothing to show. The picture
 * functions then make do with drawn artwork, and the message functions fill numbered placeholders
 * in the interface texts.
 */
#include "shell/Util.h"

#include "base/Json.h"
#include "base/Storage.h"
#include "base/Text.h"
#include "config/Settings.h"
#include "config/UIStrings.h"
#include "display/Skins.h"
#include "display/Tween.h"

#include <QRandomGenerator>

namespace tarvex::Util {

namespace {

// The text for several takes the number in its first placeholder. Any count below 1, negative ones
// included, takes the text for none.
QString countText(int count, const QString& several, const QString& one, const QString& none)
{
    if (count > 1)
        return replaceValues(UIStrings::loc(several), {QString::number(count)});
    return UIStrings::loc(count == 1 ? one : none);
}

} // namespace

QUrl asset(const QString& name, const QString& extension)
{
    return Storage::resolveLocal(name + u'.' + extension);
}

void showBackgroundImage(int category, Picture* picture, Callback done)
{
    const auto finish = [picture, done = std::move(done)](bool loaded) {
        // Only a picture that is empty and has no skin yet gets the fallback, so a failed load
        // leaves an earlier image alone.
        if (!loaded && picture->isEmpty() && !picture->skin())
            picture->setSkin("FallbackBkg");
        if (picture->skin())
            picture->skin()->setVisible(picture->isEmpty());
        if (done)
            done();
    };

    const QList<QUrl> stored = Storage::categoryFiles(Settings::assetPrefix_Image_Details, category, "jpg");
    picture->setVisible(true);
    picture->setScaling(Scaling::Fill);
    // bounded() needs a range above 0, so an empty list has to leave here.
    if (stored.isEmpty())
        return finish(false);
    picture->showImage(stored[QRandomGenerator::global()->bounded(stored.size())], finish);
}

void fadeIn(Clip* clip, QObject* owner, Callback done)
{
    Tween(clip, Settings::listAnimationTime)
        .to("opacity", 1)
        .delay(Settings::listAnimationStartDelay)
        .ownedBy(owner)
        .start(std::move(done));
}

void showAlternateShopIconIfExists(Clip* container)
{
    const QUrl file =
        asset(Settings::assetFile_Image_CustomPriceBtn + "_t" + QString::number(Settings::themeNum), "png");
    if (file.isEmpty())
        return;
    // Runs before the new icon is made, so that it hides just what was there already.
    for (QQuickItem* drawn : container->childItems())
        drawn->setVisible(false);
    auto* icon = new Picture(container);
    icon->setScale(0.5);
    icon->showImage(file);
}

bool downVersionUpdate(const QString& version)
{
    return Storage::writeFile(Settings::localDefaultFile, compactJson({{"downversion", version}}));
}

QString stockLeftText(int units, std::optional<int> opened)
{
    // Tests for a value, not for zero: 0 opened bottles still give the two-line message.
    if (!opened)
        return countText(units, "PUB_Order_Msg8", "PUB_Order_Msg8b", "PUB_Order_Msg8c");
    return countText(*opened, "PUB_Order_Msg8d", "PUB_Order_Msg8e", "PUB_Order_Msg8f") + ".\n"
           + countText(units, "PUB_Order_Msg8g", "PUB_Order_Msg8h", "PUB_Order_Msg8i");
}

QString getFullHumanDateTime(const QDateTime& date)
{
    const QDateTime local = date.toLocalTime();
    const QDate day = local.date();
    // Months count from 1 and the list from 0, so March, 3, takes entry 2. An invalid date has
    // month 0, for which value() gives an empty name.
    const QString month = UIStrings::app("COMMON_Months").split(u',').value(day.month() - 1);
    const QStringList values{QString::number(day.day()), month, QString::number(day.year())};
    return replaceValues(UIStrings::app("COMMON_DateFormat_Full"), values) + ", " + local.time().toString("HH:mm:ss");
}

} // namespace tarvex::Util
