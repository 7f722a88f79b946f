#pragma once

#include "offline/OfflineAnswers.h"
#include "server/Account.h"

#include <QHash>

// What an account's data server answers about its content.
namespace tarvex::demo {

/// The pictures of the menu types. The "menutype" answer pictures each type by one of its dishes, drawn at random;
/// each is drawn once in a language and kept, so that a guest who comes back to the menu types finds the same tiles,
/// and the sheet shows those that the answer names.
class MenuTypePictures {
public:
    /// Gives each type of a "menutype" answer the picture that it was first given in \a language.
    void keep(QJsonObject& answer, const QString& language);

private:
    /// By language, then by type.
    QHash<QString, QHash<int, QJsonValue>> m_thumbnails;
};

/// One of the six data queries, answered from the working copy as it is now.
OfflineAnswer dataAnswer(const Account& account, const FormFields& fields, MenuTypePictures& pictures);

/// The thumbnails of the menu types in the language "lang", as a JPEG. Empty when there can be no such sheet.
QByteArray menuTypeSheet(const Account& account, const FormFields& fields, MenuTypePictures& pictures);

} // namespace tarvex::demo
