/*
 * Loads a certificate and key from a directory, and makes a new pair when they cannot be used.
 * Making the pair reports nothing itself: loading it again shows whether it worked. A lock file
 * covers the whole sequence.
 */
#include "server/LoopbackIdentity.h"

#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QProcess>

namespace tarvex::demo {

namespace {

std::optional<LoopbackIdentity> loadIdentity(const QString& certificatePath, const QString& keyPath)
{
    QFile certificate(certificatePath);
    QFile key(keyPath);
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        return std::nullopt;
    LoopbackIdentity identity{QSslCertificate(&certificate), QSslKey(&key, QSsl::Ec), certificatePath};
    if (identity.certificate.isNull() || identity.key.isNull()
        || identity.certificate.expiryDate() < QDateTime::currentDateTime().addDays(1))
        return std::nullopt;
    return identity;
}

void createIdentity(const QString& certificatePath, const QString& keyPath)
{
    QProcess openssl;
    // The paths are appended after splitting, so one with spaces stays a single argument.
    openssl.start("openssl", QProcess::splitCommand(u"req -x509 -nodes -days 825 -subj /CN=localhost"
                                                    " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1"
                                                    " -addext subjectAltName=IP:127.0.0.1,DNS:localhost")
                                 << "-out" << certificatePath << "-keyout" << keyPath);
    openssl.waitForFinished();
}

} // namespace

std::optional<LoopbackIdentity> LoopbackIdentity::loadOrCreate(const QString& dir)
{
    const QDir directory(dir);
    const QString certificatePath = directory.absoluteFilePath("certificate.pem");
    const QString keyPath = directory.absoluteFilePath("key.pem");

    // Servers that start together must not pair one's key with the other's certificate.
    QLockFile lock(directory.absoluteFilePath("certificate.lock"));
    // The directory has to exist before the lock file can be created in it.
    if (!directory.mkpath(".") || !lock.lock())
        return std::nullopt;

    // Checked under the lock, so a server that had to wait finds the pair made by the one before
    // it.
    if (auto identity = loadIdentity(certificatePath, keyPath))
        return identity;
    createIdentity(certificatePath, keyPath);
    return loadIdentity(certificatePath, keyPath);
}

} // namespace tarvex::demo
