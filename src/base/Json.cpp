/*
 * Turns JSON text into Qt values and picks records out of loosely typed arrays. Bad input yields
 * nothing or an empty list, and parse errors are not reported. The two filters build on records(),
 * so members that are not objects are gone before a field is compared.
 */
#include "base/Json.h"

#include <QFile>
#include <QJsonDocument>

namespace tarvex {

std::optional<QJsonObject> parseJsonObject(const QByteArray& text)
{
    // Text that does not parse gives a null document, which is neither object nor array and so
    // ends at the last return. The same holds for an empty file.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // For the array "[]" object() returns an empty object, so callers need not tell the two apart.
    if (document.isObject() || (document.isArray() && document.array().isEmpty()))
        return document.object();
    return std::nullopt;
}

std::optional<QJsonObject> readJsonObject(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseJsonObject(file.readAll());
}

QByteArray compactJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QList<QJsonObject> records(const QJsonValue& array)
{
    const QJsonArray entries = array.toArray();
    QList<QJsonObject> objects;
    objects.reserve(entries.size());
    for (const auto entry : entries) {
        if (entry.isObject())
            objects << entry.toObject();
    }
    return objects;
}

QStringList texts(const QJsonValue& array)
{
    QStringList found;
    for (const QJsonValue& member : array.toArray())
        found.append(toText(member));
    return found;
}

QList<QJsonObject> filterByField(const QJsonValue& array, const QString& key, const QJsonValue& value)
{
    QList<QJsonObject> matches = records(array);
    // A record without the key is compared as an undefined value, and looselyEqual() decides
    // whether that matches.
    matches.removeIf([&](const QJsonObject& record) { return !looselyEqual(record[key], value); });
    return matches;
}

std::optional<QJsonObject> filterById(const QJsonValue& array, const QJsonValue& id)
{
    const QList<QJsonObject> matches = filterByField(array, "id", id);
    return matches.isEmpty() ? std::nullopt : std::optional(matches.first());
}

} // namespace tarvex
