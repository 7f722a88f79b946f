#pragma once

#include <QJsonObject>

namespace tarvex::builder {

/// Texts by key in several languages, read from a sheet with the column "key" and one column for each language code.
class Phrasebook {
public:
    explicit Phrasebook(const QString& filePath);

    /// The phrases of the blank-separated \a keys as one text.
    QString compose(const QString& keys, const QString& language) const;

    /// By language code, then by key.
    const QJsonObject& toJson() const { return m_texts; }

private:
    QJsonObject m_texts;
};

} // namespace tarvex::builder
