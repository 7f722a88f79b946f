#pragma once

#include "base/Clock.h"
#include "base/FormFields.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace tarvex {

/// One HTTP exchange, timed on the application's clock. It succeeds only with a success status and a whole body, ends
/// silently when its owner closes, and frees itself when it has finished.
class Transfer : public QObject {
    Q_OBJECT

public:
    /// Whether the network layer may post again by itself when the connection drops before the reply.
    enum class Delivery { MayRepeat, AtMostOnce };

    /// Fails when nothing arrives for Settings::urlRequestTimeout.
    static Transfer* get(const QUrl& address, QObject* owner);
    /// Fails when it is not over within Settings::jsonTimeout.
    static Transfer* post(const QUrl& address, const FormFields& fields, Delivery delivery, QObject* owner);

    /// The address of the file at \a path on \a server, whatever characters the path holds.
    static QUrl fileAddress(const QString& server, const QString& path);

    /// Trusts the certificates of a PEM file beside the system's. False when the file holds none.
    static bool trustCertificate(const QString& filePath);
    /// Makes the transfers go through \a manager, which must outlive them.
    static void setNetwork(QNetworkAccessManager* manager);

    ~Transfer() override;

    /// What has arrived since the last call.
    QByteArray takeBytes();
    void cancel();

signals:
    /// \a expected is negative when the server has not announced a size.
    void progressed(qint64 received, qint64 expected);
    void bytesArrived();
    void finished(bool succeeded);

private:
    Transfer(QNetworkReply* reply, QObject* owner);

    void failAfter(Duration timeOut);
    void finish(bool succeeded);

    QNetworkReply* m_reply;
    QByteArray m_arrived;
    Timer m_timeOut;
    PendingWork m_pending;
};

} // namespace tarvex
