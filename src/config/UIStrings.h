#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

/// Every text that the application shows on its own account: the built-in texts of the interface language, and above
/// them the content texts that the data server supplies for the guest's language.
namespace tarvex::UIStrings {

/// The language whose script is being drawn: the interface language until a guest chooses a content language.
extern QString langCode;

/// The built-in language blocks by two-letter code.
const QMap<QString, QJsonObject>& appStrings();

/// Installs the built-in block of \a code, or the English one when there is none, and makes it langCode.
void setInterfaceLanguage(const QString& code);

/// Installs the content texts. An empty object removes them.
void setCurrentLocStrings(const QJsonObject& texts);

/// The built-in text of \a key, or the empty text.
QString app(const QString& key);

/// The content text of \a key, even an empty one. Without one, the built-in text.
QString loc(const QString& key, bool noFallback = false);

/// Whether the theme fonts lack the script of a language.
bool needsUnicodeFont(const QString& code = langCode);

} // namespace tarvex::UIStrings
