/*
 * Runs content queries against the working copy and completes their answers with what depends on
 * the account or on earlier requests. Pictures of menu types pass through a store that outlives
 * the request, and the sheet is painted from such a completed answer, so both show the same tiles.
 */
#include "server/DataAnswers.h"

#include "spritegen/MenuTypeSpritesheet.h"

#include <QBuffer>
#include <QJsonArray>

namespace tarvex::demo {

namespace {

/// A search or a later page may hold one item too, but the guest is then looking at a list already.
bool isWholeListOfOne(const QJsonObject& list, const FormFields& fields)
{
    // Any one of these marks makes the list a part of something larger.
    const bool isPart = list.contains("emptyquery") || fields.contains("initial") || fields.value("fromrow").toInt() > 0
                        || list["longlist"].toBool();
    return !isPart && list["items"].toArray().size() == 1;
}

} // namespace

void MenuTypePictures::keep(QJsonObject& answer, const QString& language)
{
    if (!answer.value("type_items").isArray())
        return;
    QHash<int, QJsonValue>& thumbnails = m_thumbnails[language];
    QJsonArray types = answer.value("type_items").toArray();
    for (QJsonValueRef type : types) {
        QJsonObject entry = type.toObject();
        const int id = entry.value("id").toInt();
        // Only the first picture seen for an id is stored; later answers are overwritten with it.
        if (!thumbnails.contains(id))
            thumbnails.insert(id, entry.value("image"));
        entry["image"] = thumbnails[id];
        // Writes the changed copy back into the array, which in turn has to be put back into the
        // answer below.
        type = entry;
    }
    answer["type_items"] = types;
}

OfflineAnswer dataAnswer(const Account& account, const FormFields& fields, MenuTypePictures& pictures)
{
    // Filled when the query calls loadLang, then read by loc and by the "type" answer below. Both
    // functions refer to this variable, so they must not be kept beyond this call.
    QJsonObject texts;
    const ContentTexts lookUp{
        .loadLang = [&](const QString& code) { texts = account.uiStrings().value(code).toObject(); },
        .loc = [&](const QString& key) { return texts.value(key).toString(); },
    };
    // Opened for each request, because staff actions change the file.
    OfflineDb database(account.database(), account.baseLanguage());
    OfflineAnswer answer = answerQuery(database, fields, lookUp);
    if (!answer.json)
        return answer;

    QJsonObject& json = *answer.json;
    const QString query = fields.value("query");
    if (query == "type")
        json.insert("uistrings", texts);
    else if (query == "list" && isWholeListOfOne(json, fields))
        json.insert("singleitemid", json.value("items")[0]["id"]);
    else if (query == "menutype")
        pictures.keep(json, fields.value("lang"));
    return answer;
}

QByteArray menuTypeSheet(const Account& account, const FormFields& fields, MenuTypePictures& pictures)
{
    // Asks through dataAnswer so that the pictures are already the kept ones.
    const auto types = dataAnswer(account, FormFields(fields).set("query", "menutype"), pictures).json;
    if (!types)
        return {};
    constexpr int quality = 92;
    QBuffer sheet;
    MenuTypeSpritesheet::paint(*types, account.directory()).save(&sheet, "JPEG", quality);
    return sheet.data();
}

} // namespace tarvex::demo
