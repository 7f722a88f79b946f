#pragma once

#include "base/AppEvent.h"
#include "base/FormFields.h"
#include "base/Lifetime.h"
#include "config/Settings.h"

#include <QJsonObject>

namespace tarvex {

class Transfer;

/// The one client of the servers' scripts. It holds one request at a time: a new one cancels the pending one.
///
/// A request ends in its callback or in failed(), never both, and in neither once its owner has closed.
class JsonLoader : public QObject {
    Q_OBJECT

public:
    using Answered = std::function<void(const QJsonObject& answer)>;
    using Replied = std::function<void(const QString& reply)>;
    /// Answers a data query from the offline copy, or gives nothing when the data base fails.
    using OfflineRoute = std::function<std::optional<QJsonObject>(const FormFields& request)>;

    explicit JsonLoader(OfflineRoute offlineRoute);

    /// Asks for a JSON answer. In offline mode the callback has run when this returns.
    void loadServerData(const FormFields& request, QObject* owner, Answered callback);

    /// Posts a staff action, always to the network and never twice by itself. The reply comes as plain text.
    void loadStaffAction(const FormFields& request, QObject* owner, Replied callback);

    /// Sends the last request again, with its callback.
    void retry();
    /// False once the last request's owner has closed.
    bool canRetry() const { return m_last.owner; }
    void cancel();

    /// Sends the following requests to another script, and to the network even in offline mode.
    void pointAt(const QString& serverURL, const QString& jsonScript);
    /// Undoes pointAt().
    void pointAtDataServer();

    /// For a caller that has found its answer to be of no use.
    void reportUnusableAnswer();

signals:
    void failed(tarvex::AppEvent error);

private:
    struct Request {
        FormFields fields;
        Live<> owner;
        Answered answered;
        /// Set for a staff action.
        Replied replied;
    };

    struct Script {
        QString serverURL;
        QString name;
    };

    void send(Request request);
    void post(const Request& request);
    void runCallback(const Request& request, const QByteArray& reply);
    QUrl addressFor(const Request& request) const;

    OfflineRoute m_offlineRoute;
    /// Set between pointAt() and pointAtDataServer().
    std::optional<Script> m_alwaysOnline;
    Request m_last;
    Live<Transfer> m_transfer;
};

} // namespace tarvex
