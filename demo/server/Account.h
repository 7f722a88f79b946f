#pragma once

#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace tarvex::demo {

/// An account's directory, which is only ever read, and the state directory in which the server keeps what changes.
class Account {
public:
    Account(const QString& directory, const QString& stateDirectory);

    QString directory() const { return m_directory; }

    /// A member of account.json as a text. Empty when the file or the member is missing.
    QString setting(const QString& key) const;

    /// The id of the language that stands in for missing translations.
    int baseLanguage() const;

    /// The content texts by language code.
    QJsonObject uiStrings() const;

    /// The working copy of the data base. It is made anew whenever the account's own data base is another one.
    QString database() const;

    QString stateFile(const QString& name) const;

    /// The file behind a path on the server. Nothing when there is none, or it lies outside the published folders.
    std::optional<QString> publishedFile(const QString& path) const;

    /// The server paths of all published files below \a folder, sorted.
    QStringList publishedBelow(const QString& folder) const;

    /// The members "downloadSizeBytes" and "downloadSize" of an answer that lists \a paths.
    QJsonObject downloadSizeOf(const QStringList& paths) const;

    /// The path under which the data base is published.
    static QString databasePath();

private:
    QString m_directory;
    QString m_stateDirectory;
};

} // namespace tarvex::demo
