/*
 * Answers a request by comparing its path with the script paths in Settings, and looks for a
 * published file of the account when none of them matches. The script branches hand the account to
 * an answer function, most of them with the request's fields, and small helpers wrap the result as
 * JSON, text or a picture. The data and sheet branches share m_menuTypePictures, which lasts from
 * one request to the next.
 */
#include "server/StandInServer.h"

#include "base/Json.h"
#include "config/SettingsFiles.h"
#include "server/CentralAnswers.h"
#include "server/DataAnswers.h"
#include "server/OfflinePackage.h"
#include "server/StaffActions.h"

#include <QMimeDatabase>

namespace tarvex::demo {

namespace {

Response jsonResponse(const QJsonObject& answer)
{
    return {.contentType = "application/json", .body = compactJson(answer)};
}

Response textResponse(const QString& text, int status = 200)
{
    return {.status = status, .contentType = "text/plain; charset=utf-8", .body = text.toUtf8()};
}

Response dataResponse(const OfflineAnswer& answer)
{
    // An answer without JSON becomes a 500 whose body is the error text.
    return answer.json ? jsonResponse(*answer.json) : textResponse(answer.errorInfo, 500);
}

Response sheetResponse(const QByteArray& picture)
{
    return picture.isEmpty() ? textResponse("No sheet", 500) : Response{.contentType = "image/jpeg", .body = picture};
}

} // namespace

StandInServer::StandInServer(const QString& accountDir, const QString& stateDir)
    : m_account(accountDir, stateDir)
{}

Response StandInServer::handle(const Request& request)
{
    // Splitting and joining drops leading, trailing and doubled slashes, so "//a/b/" is compared
    // as "a/b".
    const QString path = request.path.split(u'/', Qt::SkipEmptyParts).join(u'/');
    if (path == Settings::versionScript)
        return jsonResponse(versionAnswer(m_account));
    if (path == Settings::assetsScript)
        return jsonResponse(assetsAnswer(m_account, request.fields));
    if (path == Settings::jsonScript)
        return dataResponse(dataAnswer(m_account, request.fields, m_menuTypePictures));
    if (path == Settings::menuTypeSpritesheetScript)
        return sheetResponse(menuTypeSheet(m_account, request.fields, m_menuTypePictures));
    if (path == Settings::ajaxScript)
        return textResponse(staffReply(m_account, request.fields));
    if (path == Settings::apiScript)
        return jsonResponse(packageAnswer(m_account, request.fields));
    return file(path);
}

Response StandInServer::file(const QString& path) const
{
    const auto file = m_account.publishedFile(path);
    if (!file)
        return textResponse("Not found", 404);
    // The type is judged by the file name alone, without reading the content. The response then
    // carries the path instead of a body.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(*file, QMimeDatabase::MatchExtension);
    return {.contentType = type.name().toLatin1(), .filePath = *file};
}

} // namespace tarvex::demo
