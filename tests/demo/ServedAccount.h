/*
 * Gives each test its own server on a temporary copy of the sample account. The constructor lays
 * out the files and then starts the server. Tests add files with write(), ask through request(),
 * answer() or query(), and call restart() for a new server on what is there.
 */
#pragma once

#include "base/Json.h"
#include "server/StandInServer.h"
#include "support/Printers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace tarvex::demo {

/// A server on a scratch account, which holds the sample's data base, texts and settings but none of its pictures.
class ServedAccount : public testing::Test {
protected:
    ServedAccount()
    {
        // QFile::copy() makes no folders, so this has to come first.
        QDir().mkpath(path("local/data"));
        for (const QString file : {"local/data/tarvex.db", "uistrings.json", "account.json"})
            EXPECT_TRUE(QFile::copy(TARVEX_SAMPLE_DIR "/" + file, path(file)));
        restart();
    }

    QString path(const QString& file) const { return m_root.filePath("account/" + file); }

    void write(const QString& file, const QByteArray& content = "content") const
    {
        QFileInfo(path(file)).dir().mkpath(".");
        QFile out(path(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    // emplace() destroys the running server before it builds the next. The state folder lies
    // beside the account and is kept, so the new server can find what the old one left there.
    void restart() { m_server.emplace(path(""), m_root.filePath("state")); }

    Response request(const QString& script, const QByteArray& form = {})
    {
        return m_server->handle({u'/' + script, FormFields::decode(form)});
    }

    QJsonObject answer(const QString& script, const QByteArray& form)
    {
        const Response response = request(script, form);
        EXPECT_EQ(response.status, 200) << form.constData() << ": " << response.body.constData();
        return parseJsonObject(response.body).value_or(QJsonObject());
    }

    // The const result makes [] return a value instead of a reference into a temporary object.
    const QJsonObject query(const QByteArray& form) { return answer("jsongen.php", form); }

    /// The "data" of an item's page.
    const QJsonObject item(int category, int id, int language = 1)
    {
        return query(QString("query=item&lang=%1&ct=%2&id=%3").arg(language).arg(category).arg(id).toLatin1())["data"]
            .toObject();
    }

private:
    QTemporaryDir m_root;
    // Declared after m_root, so that the server is gone before its folder is removed.
    std::optional<StandInServer> m_server;
};

} // namespace tarvex::demo
