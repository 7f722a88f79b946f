#include "server/LoopbackIdentity.h"
#include "server/StandInServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QHttpServer>
#include <QSslSocket>
#include <QStandardPaths>

#include <iostream>

using namespace tarvex;
using namespace tarvex::demo;

namespace {

using Status = QHttpServerResponder::StatusCode;

/// Feeds the socket in large pieces as it drains, starting when the headers have left. The responder's own streaming
/// does not wait for an encrypted socket, and would hold a whole file in memory.
void stream(std::unique_ptr<QFile> opened, QSslSocket* socket)
{
    constexpr qint64 pieceSize = 256 * 1024;
    QFile* file = opened.release();
    // The socket owns the file from here on, so a connection that breaks off takes the file with
    // it.
    file->setParent(socket);
    QObject::connect(socket, &QSslSocket::encryptedBytesWritten, file, [file, socket] {
        // Plain and encrypted bytes both count as waiting. A new piece is read only when less than
        // 256 KiB is queued, which keeps the queue to about 512 KiB however large the file is.
        if (socket->bytesToWrite() + socket->encryptedBytesToWrite() >= pieceSize)
            return;
        socket->write(file->read(pieceSize));
        if (file->atEnd()) {
            // Without this, later signals would go on reading a finished file. The deletion is put
            // off because the file is the context of the running slot.
            socket->disconnect(file);
            file->deleteLater();
        }
    });
}

void send(const Response& response, QHttpServerResponder& responder)
{
    responder.socket()->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (response.filePath.isEmpty())
        return responder.write(response.body, response.contentType, static_cast<Status>(response.status));

    auto file = std::make_unique<QFile>(response.filePath);
    if (!file->open(QIODevice::ReadOnly))
        return responder.write(Status::InternalServerError);
    responder.writeStatusLine();
    // The length is announced here because the body follows in pieces that the responder does not
    // see.
    responder.writeHeaders(
        {{"Content-Type", response.contentType}, {"Content-Length", QByteArray::number(file->size())}});
    responder.writeBody(QByteArray());
    stream(std::move(file), qobject_cast<QSslSocket*>(responder.socket()));
}

/// One for each account, outside it, because an account may be read-only.
QString defaultStateDirectory(const QDir& account)
{
    // The canonical path resolves links and dots, so an account reached by two paths keeps one
    // state directory. Twelve hex digits of the hash make its name.
    const QByteArray name = QCryptographicHash::hash(account.canonicalPath().toUtf8(), QCryptographicHash::Sha1);
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u'/' + name.toHex().left(12);
}

int fail(const QString& message)
{
    std::cerr << "tarvex-demo-server: " << qUtf8Printable(message) << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the central server and an account's data server, on loopback.");
    parser.addHelpOption();
    parser.addOptions({{"account", "The account to serve.", "DIR"},
                       {"port", "The port to listen on; 0 takes a free one.", "N", "0"},
                       {"state", "Where the certificate and the working copy of the data base are kept.", "DIR"}});
    parser.process(application);

    const QDir account(parser.value("account"));
    // A missing option gives an empty path, which QDir takes for the current directory. That one
    // exists, so isSet() has to be asked as well.
    if (!parser.isSet("account") || !account.exists())
        return fail("--account must name a directory");
    bool isPort = false;
    // The flag is needed because 0 is a valid port here. It is false for text that is no number
    // and for values outside the range, such as 70000.
    const quint16 requestedPort = parser.value("port").toUShort(&isPort);
    if (!isPort)
        return fail("--port must be a number from 0 to 65535");

    const QString state = parser.isSet("state") ? parser.value("state") : defaultStateDirectory(account);
    const auto identity = LoopbackIdentity::loadOrCreate(state);
    if (!identity)
        return fail("cannot make a certificate in " + state + " (the directory must be writable, openssl installed)");

    // Declared before the server, so that it is destroyed after the handler that refers to it.
    StandInServer standIn(account.path(), state);
    QHttpServer server;
    server.sslSetup(identity->certificate, identity->key);
    server.setMissingHandler([&standIn](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        // Query and body become one form. decode() keeps the last value of a name, so the body
        // wins over the query, and it skips the empty pair that a missing half leaves.
        const QByteArray form = request.url().query(QUrl::FullyEncoded).toLatin1() + '&' + request.body();
        send(standIn.handle({request.url().path(), FormFields::decode(form)}), responder);
    });

    const quint16 port = server.listen(QHostAddress::LocalHost, requestedPort);
    if (port == 0)
        return fail(QString("cannot listen on port %1").arg(requestedPort));
    // The port is the one really taken, which differs from the requested one when that was 0.
    // std::endl flushes, so a process reading this through a pipe gets it before the event loop
    // starts.
    std::cout << "https://127.0.0.1:" << port << '\n'
              << "Certificate: " << qUtf8Printable(identity->certificatePath) << std::endl;
    return QCoreApplication::exec();
}
