#pragma once

#include <QSslCertificate>
#include <QSslKey>

#include <optional>

namespace tarvex::demo {

/// A self-signed certificate for 127.0.0.1 and localhost, with its key.
struct LoopbackIdentity {
    QSslCertificate certificate;
    QSslKey key;
    /// The file that a client is given to trust.
    QString certificatePath;

    /// The identity kept in \a dir. One that is missing or has expired is made with the openssl command.
    static std::optional<LoopbackIdentity> loadOrCreate(const QString& dir);
};

} // namespace tarvex::demo
