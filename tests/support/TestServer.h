#pragma once

#include "server/StandInServer.h"

#include <QPointer>
#include <QSslServer>
#include <QTemporaryDir>

namespace tarvex::test {

/// The directory of the sample account, which tests only read.
QString sampleAccount();

/// The stand-in server over HTTPS, with its own copy of the sample's data base. It notes every request, and rules can
/// change or spoil its replies.
///
/// Rules and look-ups take a text that the request must hold in the form "/jsongen.php?query=list&lang=1".
class TestServer : public QObject {
public:
    enum class Fault {
        /// No reply until release().
        Stall,
        /// The request is carried out, and the connection closed without a reply.
        Drop,
        /// The connection closes in the middle of the body.
        Truncate,
        Status500,
    };
    static constexpr int always = std::numeric_limits<int>::max();

    explicit TestServer(const QString& account = sampleAccount());
    ~TestServer() override;

    /// With the port.
    QString host() const;
    /// The file that another process must trust.
    static QString certificatePath();

    void fail(const QString& match, Fault fault, int times = always);
    void reply(const QString& match, const QByteArray& body, int times = always);
    void patch(const QString& match, const std::function<void(QJsonObject&)>& change, int times = always);
    /// The general form of a rule: \a rule may change the response, and name a fault.
    void addRule(const QString& match, std::function<std::optional<Fault>(demo::Response&)> rule, int times = always);
    void clearRules() { m_rules.clear(); }
    /// Sends the stalled replies.
    void release();
    /// While it is off, connections are refused.
    void setListening(bool listening);

    /// The fields of the requests so far, oldest first, without their time stamp.
    QList<FormFields> requests(const QString& match) const;
    /// While a rule runs, the request that it is answering.
    const demo::Request& lastRequest() const { return m_requests.last(); }

    /// Runs a statement on the server's data base, and gives the first value of its first row.
    QVariant sql(const QString& statement, const QVariantList& values = {});
    QString database() const { return m_account.database(); }

    /// Of all servers.
    static int stalledTransfers();

private:
    struct Rule {
        QString match;
        std::function<std::optional<Fault>(demo::Response&)> apply;
        int times;
    };

    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const demo::Request& request);

    QTemporaryDir m_state;
    demo::Account m_account;
    demo::StandInServer m_standIn;
    QSslServer m_server;
    quint16 m_port = 0;
    QList<Rule> m_rules;
    QList<demo::Request> m_requests;
};

} // namespace tarvex::test
