#pragma once

#include "base/FormFields.h"

#include <QByteArray>
#include <QString>

namespace tarvex::demo {

struct Request {
    /// Decoded, from the root: "/version.php".
    QString path;
    /// The query string and the posted form together.
    FormFields fields;
};

struct Response {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    /// When set, this file is sent in place of the body.
    QString filePath;
};

} // namespace tarvex::demo
