#include "support/TestServer.h"

#include "base/Json.h"
#include "net/Transfer.h"
#include "server/LoopbackIdentity.h"
#include "server/WorkingCopy.h"

#include <QLockFile>
#include <QRegularExpression>
#include <QSslSocket>

namespace tarvex::test {

namespace {

struct StalledReply {
    // Turns null once the socket is deleted, by which release() and stalledTransfers() recognise a
    // lost connection.
    QPointer<QTcpSocket> socket;
    QByteArray bytes;
};

QList<StalledReply> stalled;

/// One for all the tests of a build, which may start at the same moment.
const demo::LoopbackIdentity& identity()
{
    static const demo::LoopbackIdentity trusted = [] {
        // Held until the lambda returns, so that two processes are never inside loadOrCreate()
        // together.
        QLockFile lock(TARVEX_BUILD_DIR "/test-identity.lock");
        lock.lock();
        const auto made = demo::LoopbackIdentity::loadOrCreate(TARVEX_BUILD_DIR "/test-identity").value();
        Transfer::trustCertificate(made.certificatePath);
        return made;
    }();
    return trusted;
}

bool matches(const demo::Request& request, const QString& match)
{
    // A plain substring search, so "lang=1" also matches "lang=12". The question mark is there
    // even without fields.
    return (request.path + u'?' + request.fields.encode()).contains(match);
}

QByteArray serialized(const demo::Response& response)
{
    return "HTTP/1.1 " + QByteArray::number(response.status) + " -\r\nContent-Type: " + response.contentType
           + "\r\nContent-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n" + response.body;
}

} // namespace

QString sampleAccount()
{
    return TARVEX_BUILD_DIR "/sample";
}

TestServer::TestServer(const QString& account)
    : m_account(account, m_state.path())
    , m_standIn(account, m_state.path())
{
    QSslConfiguration configuration;
    configuration.setLocalCertificate(identity().certificate);
    configuration.setPrivateKey(identity().key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        QTcpSocket* socket = m_server.nextPendingConnection();
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that came before readyRead was connected would otherwise wait for a signal that
        // may not come.
        read(socket);
    });
    setListening(true);
}

TestServer::~TestServer() = default;

QString TestServer::host() const
{
    return "127.0.0.1:" + QString::number(m_port);
}

QString TestServer::certificatePath()
{
    return identity().certificatePath;
}

void TestServer::fail(const QString& match, Fault fault, int times)
{
    addRule(
        match, [fault](demo::Response&) { return fault; }, times);
}

void TestServer::reply(const QString& match, const QByteArray& body, int times)
{
    addRule(
        match,
        [body](demo::Response& response) {
            response = {.contentType = "text/plain", .body = body};
            return std::nullopt;
        },
        times);
}

void TestServer::patch(const QString& match, const std::function<void(QJsonObject&)>& change, int times)
{
    addRule(
        match,
        [change](demo::Response& response) {
            // A body that does not parse as an object gives the change an empty one to fill.
            QJsonObject answer = parseJsonObject(response.body).value_or(QJsonObject());
            change(answer);
            response.body = compactJson(answer);
            return std::nullopt;
        },
        times);
}

void TestServer::addRule(const QString& match, std::function<std::optional<Fault>(demo::Response&)> rule, int times)
{
    m_rules.append({match, std::move(rule), times});
}

void TestServer::release()
{
    // The list is emptied first, so no reply is sent twice. It holds the stalled replies of other
    // servers too.
    for (const auto& [socket, bytes] : std::exchange(stalled, {})) {
        if (socket)
            socket->write(bytes);
    }
}

void TestServer::setListening(bool listening)
{
    if (listening) {
        // Port 0 lets the system choose at first. Later calls reuse that port, so host() stays
        // valid after a pause.
        m_server.listen(QHostAddress::LocalHost, m_port);
        m_port = m_server.serverPort();
        return;
    }
    m_server.close();
    // Closing only stops new connections; those already open are cut here.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->abort();
}

QList<FormFields> TestServer::requests(const QString& match) const
{
    QList<FormFields> found;
    for (const demo::Request& request : m_requests) {
        // The time stamp is removed from the copy, after matching against the full request.
        if (matches(request, match))
            found.emplaceBack(request.fields).remove("ts");
    }
    return found;
}

QVariant TestServer::sql(const QString& statement, const QVariantList& values)
{
    demo::WorkingCopy copy(database());
    QVariant value = copy.run(statement, values);
    if (!copy.commit())
        qWarning() << "The statement failed:" << statement;
    return value;
}

int TestServer::stalledTransfers()
{
    // finishPendingWork() tolerates this many unfinished transfers, so counting a lost connection
    // would end its wait too early.
    stalled.removeIf([](const StalledReply& reply) { return !reply.socket; });
    return stalled.size();
}

void TestServer::read(QTcpSocket* socket)
{
    static const QRegularExpression contentLength("content-length: *(\\d+)", QRegularExpression::CaseInsensitiveOption);
    // Only peeked at, so an incomplete request stays in the buffer for the next readyRead.
    const QByteArray received = socket->peek(socket->bytesAvailable());
    // Without the blank line, indexOf() gives -1 and the sum is 3, hence the test against 4.
    const qsizetype headSize = received.indexOf("\r\n\r\n") + 4;
    if (headSize < 4)
        return;
    const qsizetype bodySize = contentLength.match(received.first(headSize)).captured(1).toInt();
    if (received.size() < headSize + bodySize)
        return;

    const QUrl address = QUrl::fromEncoded(socket->read(headSize).split(' ').value(1));
    const QByteArray form = address.query(QUrl::FullyEncoded).toLatin1() + '&' + socket->read(bodySize);
    answer(socket, {address.path(), FormFields::decode(form)});
}

void TestServer::answer(QTcpSocket* socket, const demo::Request& request)
{
    // Noted before the rules run, since lastRequest() must give them this request.
    m_requests.append(request);
    demo::Response response = m_standIn.handle(request);
    // Loaded before the rules, so that they can change file contents as well.
    if (QFile file(response.filePath); !response.filePath.isEmpty() && file.open(QIODevice::ReadOnly))
        response.body = file.readAll();

    std::optional<Fault> fault;
    // Every matching rule with uses left runs, in the order added, and the last fault named wins.
    for (Rule& rule : m_rules) {
        if (rule.times > 0 && matches(request, rule.match)) {
            --rule.times;
            if (const auto named = rule.apply(response))
                fault = named;
        }
    }

    if (fault == Fault::Status500)
        response.status = 500;
    const QByteArray bytes = serialized(response);
    if (fault == Fault::Stall)
        stalled.append({socket, bytes});
    else if (fault == Fault::Truncate)
        socket->write(bytes.chopped((response.body.size() + 1) / 2));
    else if (fault != Fault::Drop)
        socket->write(bytes);
    // Unlike abort(), this sends what is already written before closing, so the partial body still
    // arrives.
    if (fault == Fault::Drop || fault == Fault::Truncate)
        socket->disconnectFromHost();
}

} // namespace tarvex::test
