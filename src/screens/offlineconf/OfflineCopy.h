#pragma once

#include "base/FormFields.h"

#include <QJsonObject>

/// The offline package, and the files that it puts on the device.
namespace tarvex::OfflineCopy {

FormFields fullRequest();
/// Asks for what has changed since \a lastUpdate, in milliseconds since the epoch.
FormFields updateRequest(double lastUpdate);

/// The code to quote when the server could not make the package.
QString errorCode(const QJsonObject& package);
bool hasRoomFor(const QJsonObject& package);

/// The files that an update makes obsolete: those of its "deleteList" that lie in the storage directory and that the
/// same update has not just delivered.
QStringList obsoleteFiles(const QJsonObject& package);

bool writeContentTexts(const QJsonObject& package);

} // namespace tarvex::OfflineCopy
