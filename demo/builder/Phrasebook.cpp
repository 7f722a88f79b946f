/*
 * Reads phrases into one JSON object per language and joins them into longer texts. The
 * constructor insists on complete sheets, so compose() fails only for a key or language that the
 * sheet does not have.
 */
#include "builder/Phrasebook.h"

#include "builder/Sheet.h"

namespace tarvex::builder {

Phrasebook::Phrasebook(const QString& filePath)
{
    const Sheet sheet = Sheet::read(filePath);
    for (const QString& language : sheet.columns.mid(1)) {
        QJsonObject texts;
        for (const Sheet::Row& row : sheet.rows) {
            const QString key = row["key"];
            // The first test catches a repeated key. The second catches an empty cell, which Sheet
            // leaves out of the row.
            if (texts.contains(key) || !row.contains(language))
                throw SourceError(QString("%1: \"%2\" needs exactly one text in %3").arg(filePath, key, language));
            texts[key] = row[language];
        }
        m_texts[language] = texts;
    }
}

QString Phrasebook::compose(const QString& keys, const QString& language) const
{
    QString text;
    for (const QString& key : keys.split(u' ')) {
        // An unknown language and an unknown key both end as an undefined value, which is no
        // string.
        const QJsonValue phrase = m_texts[language][key];
        if (!phrase.isString())
            throw SourceError(QString("no phrase \"%1\" in %2").arg(key, language));
        // The ideographic full stop brings its own space.
        if (!text.isEmpty() && !text.endsWith(u'。'))
            text += u' ';
        text += phrase.toString();
    }
    return text;
}

} // namespace tarvex::builder
