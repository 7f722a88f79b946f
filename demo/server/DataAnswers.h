#pragma once

#include "offline/OfflineAnswers.h"
#include "server/Account.h"

// What an account's data server answers about its content.
namespace tarvex::demo {

/// One of the six data queries, answered from the working copy as it is now.
OfflineAnswer dataAnswer(const Account& account, const FormFields& fields);

/// The thumbnails of the menu types in the language "lang", as a JPEG. Empty when there can be no such sheet.
QByteArray menuTypeSheet(const Account& account, const FormFields& fields);

} // namespace tarvex::demo
