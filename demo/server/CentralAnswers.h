#pragma once

#include "base/FormFields.h"
#include "server/Account.h"

// What the product's central server answers.
namespace tarvex::demo {

QJsonObject versionAnswer(const Account& account);

/// The asset files of the platform in "osdir". None for a client whose "fromver" already has them.
QJsonObject assetsAnswer(const Account& account, const FormFields& fields);

} // namespace tarvex::demo
