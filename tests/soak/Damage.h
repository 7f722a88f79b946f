#pragma once

#include <QJsonValue>
#include <QRandomGenerator>

namespace tarvex::test {

/// \a value with some members missing, of another type, or huge: about one in \a rarity.
QJsonValue damagedJson(const QJsonValue& value, int rarity, QRandomGenerator& random);

/// A file's contents emptied, cut off, replaced or riddled with wrong bytes; JSON may also be damaged as JSON.
QByteArray damagedFile(QByteArray contents, QRandomGenerator& random);

} // namespace tarvex::test
