#pragma once

#include <QJsonValue>
#include <QString>

// Servers and stored files send numbers as texts and texts as numbers. These read a value whichever way it came.
namespace tarvex {

/// A number without its fraction, or the decimal digits with which a text begins. Anything else gives 0.
int toInt(const QJsonValue& value);

/// A number, or a text that is one. Anything else gives 0.
double toNumber(const QJsonValue& value);

/// A text, a number in its shortest decimal form, or "true" or "false". Anything else gives the empty text.
QString toText(const QJsonValue& value);

/// False for a missing value, null, false, 0 and the empty text; true for everything else, "0" included.
bool isTruthy(const QJsonValue& value);

/// A number equals a text that reads as that number; two texts compare as texts.
bool looselyEqual(const QJsonValue& a, const QJsonValue& b);

} // namespace tarvex
