#pragma once

#include "base/FormFields.h"

#include <QJsonObject>

namespace tarvex {

struct Descriptor;

FormFields versionRequest(const Descriptor& descriptor);

/// With \a fromVersion, asks only for what has changed since the assets of that version.
FormFields assetListRequest(const Descriptor& descriptor, const std::optional<QString>& fromVersion);

enum class Update { None, Recommended, Required };

/// Versions compare as texts, so 1.10 is older than 1.9.
Update updateFor(const QJsonObject& versionAnswer, const QString& appVersion);

} // namespace tarvex
