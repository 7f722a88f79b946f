#pragma once

#include "config/LooseValue.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace tarvex {

/// Nothing unless \a text is a JSON object. An empty array, which is how PHP writes an empty object, counts as one.
std::optional<QJsonObject> parseJsonObject(const QByteArray& text);

/// Nothing when the file is missing, unreadable or no JSON object.
std::optional<QJsonObject> readJsonObject(const QString& filePath);

QByteArray compactJson(const QJsonObject& object);

/// The objects in an array. Anything else in it, or in its place, is passed over.
QList<QJsonObject> records(const QJsonValue& array);

/// The members of an array, each as a text.
QStringList texts(const QJsonValue& array);

/// The records whose member \a key loosely equals \a value, in order.
QList<QJsonObject> filterByField(const QJsonValue& array, const QString& key, const QJsonValue& value);

/// The first record with that "id".
std::optional<QJsonObject> filterById(const QJsonValue& array, const QJsonValue& id);

} // namespace tarvex
