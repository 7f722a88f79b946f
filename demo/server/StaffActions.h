#pragma once

#include "base/FormFields.h"
#include "server/Account.h"

namespace tarvex::demo {

/// Carries out a staff action on the working copy and gives its plain-text reply, which is empty when it failed.
QString staffReply(const Account& account, const FormFields& fields);

} // namespace tarvex::demo
