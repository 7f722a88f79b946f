/*
 * Sends form requests to a server script, or answers them through the offline route, and hands the
 * result to the request's callback. Both kinds of load go through send(), which cancels the
 * pending transfer, keeps the request for retry() and picks the route. Whether the replied
 * callback is set decides the delivery, the script and how the reply is read.
 */
#include "net/JsonLoader.h"

#include "base/Json.h"
#include "net/Transfer.h"

namespace tarvex {

JsonLoader::JsonLoader(OfflineRoute offlineRoute)
    : m_offlineRoute(std::move(offlineRoute))
{}

void JsonLoader::loadServerData(const FormFields& request, QObject* owner, Answered callback)
{
    send({.fields = request, .owner = owner, .answered = std::move(callback)});
}

void JsonLoader::loadStaffAction(const FormFields& request, QObject* owner, Replied callback)
{
    send({.fields = request, .owner = owner, .replied = std::move(callback)});
}

void JsonLoader::retry()
{
    send(m_last);
}

void JsonLoader::cancel()
{
    if (m_transfer)
        m_transfer->cancel();
}

void JsonLoader::pointAt(const QString& serverURL, const QString& jsonScript)
{
    m_alwaysOnline = Script{serverURL, jsonScript};
}

void JsonLoader::pointAtDataServer()
{
    m_alwaysOnline.reset();
}

void JsonLoader::reportUnusableAnswer()
{
    emit failed(AppEvent::JSON_LOAD_ERROR);
}

// The request is taken by value because its callback may send the next one, which replaces m_last.
void JsonLoader::send(Request request)
{
    // This comes before cancel(), so a request without a living owner leaves the pending transfer
    // and m_last as they are.
    if (!request.owner)
        return;
    cancel();
    m_last = request;

    if (!Settings::offlineMode || m_alwaysOnline || request.replied)
        post(request);
    else if (const auto answer = m_offlineRoute(request.fields))
        request.answered(*answer);
    else
        emit failed(AppEvent::OFFLINE_DATABASE_ERROR);
}

void JsonLoader::post(const Request& request)
{
    FormFields fields = request.fields;
    // Set on a copy, so a retry carries a fresh time and the stored request stays unchanged.
    fields.set("ts", Clock::now().toMSecsSinceEpoch());
    const auto delivery = request.replied ? Transfer::Delivery::AtMostOnce : Transfer::Delivery::MayRepeat;
    // The request's owner becomes the transfer's parent, so the transfer goes with it and cannot
    // call back afterwards.
    Transfer* transfer = Transfer::post(addressFor(request), fields, delivery, request.owner);
    m_transfer = transfer;
    connect(transfer, &Transfer::finished, this, [this, transfer, request](bool succeeded) {
        if (succeeded)
            runCallback(request, transfer->takeBytes());
        else
            emit failed(AppEvent::JSON_LOAD_ERROR);
    });
}

void JsonLoader::runCallback(const Request& request, const QByteArray& reply)
{
    if (request.replied)
        request.replied(QString::fromUtf8(reply));
    else if (const auto answer = parseJsonObject(reply))
        request.answered(*answer);
    else
        emit failed(AppEvent::JSON_PARSE_ERROR);
}

QUrl JsonLoader::addressFor(const Request& request) const
{
    auto [server, script] = m_alwaysOnline.value_or(Script{Settings::serverUrl, Settings::jsonScript});
    // A staff action keeps the server given to pointAt() but not its script.
    if (request.replied)
        script = Settings::ajaxScript;
    // Both "base" and "base/" with the script "x.php" give "base/x.php".
    return QUrl(server.endsWith(u'/') ? server + script : server + u'/' + script);
}

} // namespace tarvex
