/*
 * Wraps one network reply in an object that gathers its bytes and tells of its end once, or not at
 * all when it is cancelled. Both get() and post() arm a time-out: that of a download starts anew
 * whenever bytes arrive, that of a post covers the whole request. Bytes move from the reply into
 * m_arrived, which takeBytes() empties. The manager shared by all transfers has to be set through
 * setNetwork() before the first request.
 */
#include "net/Transfer.h"

#include "config/Settings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace tarvex {

namespace {

QPointer<QNetworkAccessManager> network;

/// Without a limit, the network's thread would pile up in memory all that a slower disk has not yet taken.
constexpr qint64 readAhead = 2 * 1024 * 1024;

/// A request body that can be read only once. Given one that it can rewind, QNetworkAccessManager silently posts
/// again when the server closes the connection without a reply.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    // The base class counts what it has already pulled into its own buffer, which m_bytes no
    // longer holds.
    qint64 bytesAvailable() const override { return m_bytes.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 room) override
    {
        // For a sequential device, -1 says that no more data will come, where 0 would mean none
        // for now.
        if (m_bytes.isEmpty())
            return -1;
        // With 10 bytes left and room for 4, this hands out 4 and keeps 6 for the next call.
        const qint64 size = std::min<qint64>(room, m_bytes.size());
        std::copy_n(m_bytes.constData(), size, data);
        m_bytes.remove(0, size);
        return size;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray m_bytes;
};

QNetworkReply* postAtMostOnce(QNetworkRequest request, const QByteArray& form)
{
    // A sequential body cannot tell its size, so the length is given here, as an unbuffered upload
    // needs it.
    request.setHeader(QNetworkRequest::ContentLengthHeader, form.size());
    // Otherwise the manager would first copy the body into a buffer of its own, which it could
    // rewind and send again.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    auto* body = new OneShotBody(form);
    QNetworkReply* reply = network->post(request, body);
    // The manager reads the body until the reply has finished, so the two are deleted together.
    body->setParent(reply);
    return reply;
}

} // namespace

Transfer* Transfer::get(const QUrl& address, QObject* owner)
{
    auto* transfer = new Transfer(network->get(QNetworkRequest(address)), owner);
    const auto restartTimeOut = [transfer] { transfer->failAfter(Settings::urlRequestTimeout); };
    connect(transfer, &Transfer::bytesArrived, transfer, restartTimeOut);
    restartTimeOut();
    return transfer;
}

Transfer* Transfer::post(const QUrl& address, const FormFields& fields, Delivery delivery, QObject* owner)
{
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    const QByteArray form = fields.encode();
    QNetworkReply* reply =
        delivery == Delivery::AtMostOnce ? postAtMostOnce(request, form) : network->post(request, form);
    auto* transfer = new Transfer(reply, owner);
    transfer->failAfter(Settings::jsonTimeout);
    return transfer;
}

QUrl Transfer::fileAddress(const QString& server, const QString& path)
{
    // Slashes stay as separators and other special characters are encoded: "a b/c#1.png" becomes
    // "a%20b/c%231.png".
    return QUrl(server + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(path, "/")));
}

bool Transfer::trustCertificate(const QString& filePath)
{
    // The certificates are added to a copy, so a file that cannot be read leaves the default as it
    // was.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (!configuration.addCaCertificates(filePath))
        return false;
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}

void Transfer::setNetwork(QNetworkAccessManager* manager)
{
    network = manager;
}

Transfer::Transfer(QNetworkReply* reply, QObject* owner)
    : QObject(owner)
    , m_reply(reply)
{
    reply->setParent(this);
    reply->setReadBufferSize(readAhead);
    listen(reply, &QNetworkReply::readyRead, this, [this] {
        // Reading here makes room in the bounded buffer; once that is full, the reply would stop
        // taking data.
        m_arrived += m_reply->readAll();
        emit bytesArrived();
    });
    listen(reply, &QNetworkReply::downloadProgress, this,
           [this](qint64 received, qint64 expected) { emit progressed(received, expected); });
    listen(reply, &QNetworkReply::finished, this, [this] {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A status of 204 passes, as 204 / 100 is 2. A reply without a status reads as 0 and
        // fails.
        finish(m_reply->error() == QNetworkReply::NoError && status / 100 == 2);
    });
}

Transfer::~Transfer()
{
    // Aborting makes a running reply emit finished() at once, which must not reach a transfer that
    // is being destroyed.
    m_reply->disconnect(this);
    m_reply->abort();
}

QByteArray Transfer::takeBytes()
{
    // The reply is read as well, for bytes that no readyRead has moved yet. A second call returns
    // only what came since.
    return std::exchange(m_arrived, {}) + m_reply->readAll();
}

void Transfer::cancel()
{
    closeAndRelease(this);
}

void Transfer::failAfter(Duration timeOut)
{
    m_timeOut.cancel();
    m_timeOut = Clock::after(timeOut, this, [this] { finish(false); });
}

void Transfer::finish(bool succeeded)
{
    // The transfer has to outlive the signal below, because listeners call takeBytes() on it.
    closeAndRelease(this);
    emit finished(succeeded);
}

} // namespace tarvex
