/*
 * Composes titles from an entry's own text and translated words, which are looked up on each call
 * and not kept.
 */
#include "screens/Titles.h"

#include "base/Text.h"
#include "config/CategoryType.h"
#include "config/UIStrings.h"

namespace tarvex::Titles {

using UIStrings::loc;

QString nameOf(const QJsonObject& entry)
{
    const QString text = toText(entry["text"]);
    return text.isEmpty() ? loc("PUB_Wine") : text;
}

QString fromPlace(const QString& article, const QString& place)
{
    return replaceValues(loc("PUB_Title_sArticle_From_sPlace"), {article, place});
}

QString byTheGlass(const QString& title, const QJsonObject& category, bool glassList)
{
    // The flag alone is not enough, so a caller can pass it along for a category of any type.
    if (!glassList || categoryTypeOf(category) != CategoryType::Wines)
        return title;
    return title + " (" + loc("PUB_Glass_Title") + u')';
}

} // namespace tarvex::Titles
