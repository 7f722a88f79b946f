#pragma once

#include "base/FormFields.h"
#include "server/Account.h"

namespace tarvex::demo {

/// The whole offline package or, with "fromts", what has changed and gone since that second.
QJsonObject packageAnswer(const Account& account, const FormFields& fields);

} // namespace tarvex::demo
