/*
 * Turns the selection and the "item" answer into the query, title, facts, tabs and availability
 * line of a drink's page. The functions keep no state of their own. The answer describes its
 * fields in a "fields" array and holds their values under "data"; a field's tab flag sends it
 * either to the description tabs or to the list of facts.
 */
#include "screens/detail/DetailTexts.h"

#include "base/Json.h"
#include "base/Text.h"
#include "config/CategoryType.h"
#include "config/DbNames.h"
#include "config/Settings.h"
#include "config/UIStrings.h"
#include "display/RichText.h"
#include "screens/Titles.h"

namespace tarvex {

using UIStrings::loc;

namespace {

QString valueOf(const QJsonObject& field, const QJsonObject& answer)
{
    // A field whose num is 3 has its value in data under field3.
    return toText(answer["data"]["field" + toText(field["num"])]);
}

QString labelled(const QString& label, const QString& value)
{
    return RichText::colored(label + u':', Settings::themeDetailLabelsColor) + u' ' + RichText::filter(value);
}

} // namespace

FormFields itemQuery(const SelDataHeap& selection, bool glassList)
{
    FormFields query{
        {"query", "item"}, {"lang", selection.langId}, {"ct", selection.ctId}, {"id", selection.articleId}};
    // A highlight outranks a tag, so hl and tagid are never sent together.
    if (selection.highlight)
        query.set("hl", 1);
    else if (selection.tagId > 0)
        query.set("tagid", selection.tagId);
    if (glassList)
        query.set("gl", 1);
    return query;
}

std::optional<QString> detailTitle(const SelDataHeap& selection, bool glassList)
{
    const CategoryType type = categoryTypeOf(selection.ctData);
    if (type == CategoryType::FoodMenu)
        return loc("PUB_Menu_Pairings_Title");
    if (!selection.worldHighlight || type == CategoryType::UnitsWithoutMap)
        return std::nullopt;

    const QString fromCountry =
        Titles::fromPlace(Titles::nameOf(selection.ctData), toText(selection.articleData["country"]));
    return Titles::byTheGlass(fromCountry + ": " + loc("PUB_Highlight_Ct" + QString::number(selection.ctId)),
                              selection.ctData, glassList);
}

QString informationList(const QJsonObject& answer)
{
    QStringList lines;
    if (const QString type = toText(answer["data"]["type"]); !type.isEmpty())
        lines << labelled(loc("PUB_Type"), type);
    for (const QJsonObject& field : records(answer["fields"])) {
        const QString value = valueOf(field, answer);
        // Tab fields belong to descriptionTabs, and an empty value would leave a bare label.
        if (isTruthy(field["tab"]) || value.isEmpty())
            continue;
        const bool speaksForItself = toText(field["field"]) == DbNames::TBL_Presentation;
        lines << (speaksForItself ? RichText::filter(value) : labelled(toText(field["label"]), value));
    }
    return lines.join("<br>");
}

QList<DescriptionTab> descriptionTabs(const QJsonObject& answer)
{
    QList<DescriptionTab> tabs;
    for (const QJsonObject& field : records(answer["fields"])) {
        if (isTruthy(field["tab"]))
            tabs.append({toText(field["label"]), valueOf(field, answer).remove(u'\r')});
    }
    return tabs;
}

std::optional<QString> availabilityText(const QString& aging, QDate today)
{
    // An aging of 2709 gives year 27 and month 9. In August 2027 that still lies ahead, so the
    // ninth month name and 2027 are announced; from September on the result is nothing. Text that
    // is no number reads as 0 and 0, which also gives nothing.
    const int year = aging.left(2).toInt();
    const int month = aging.mid(2, 2).toInt();
    if (std::pair(year, month) <= std::pair(today.year() % 100, today.month()))
        return std::nullopt;
    // A month outside the list gives an empty name, as value() accepts an index out of range.
    const QString monthName = loc("PUB_Months").split(u',').value(month - 1).trimmed();
    return replaceValues(loc("PUB_Item_Aging_Available"), {monthName, QString::number(2000 + year)});
}

} // namespace tarvex
