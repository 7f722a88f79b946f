/*
 * Answers text lookups from two layers, the content texts before the built-in ones, and puts the
 * running brand's name and homepage into the result. The built-in layer stays empty until
 * setInterfaceLanguage() has run, and Settings::reset() must have filled the brand table before
 * texts are asked for.
 */
#include "config/UIStrings.h"

#include "config/LooseValue.h"
#include "config/Settings.h"

#include <QDir>
#include <QJsonDocument>

namespace tarvex::UIStrings {

namespace {

QJsonObject currentAppStrings;
QJsonObject currentLocStrings;

QMap<QString, QJsonObject> readLanguageBlocks()
{
    QMap<QString, QJsonObject> blocks;
    for (const QFileInfo& entry : QDir(":/config/texts").entryInfoList()) {
        QFile file(entry.filePath());
        // A file that cannot be opened is left out, but one with invalid JSON yields an empty
        // block that still counts as an available language.
        if (file.open(QIODevice::ReadOnly))
            blocks.insert(entry.baseName(), QJsonDocument::fromJson(file.readAll()).object());
    }
    return blocks;
}

QString rebrand(QString text)
{
    if (Settings::branding == Branding::TARVEX)
        return text;
    const BrandRow& written = Settings::brandRow(Branding::TARVEX);
    // The homepage goes first, because replacing the name could alter an address that contains it.
    // Only the first occurrence of each is replaced.
    for (const auto name : {&BrandRow::homepageUrl, &BrandRow::appName}) {
        // An empty text is found at position 0, so without the last test the replacement would be
        // inserted at the front.
        if (const qsizetype at = text.indexOf(written.*name); at >= 0 && !(written.*name).isEmpty())
            text.replace(at, (written.*name).size(), Settings::brandVars().*name);
    }
    return text;
}

} // namespace

QString langCode;

const QMap<QString, QJsonObject>& appStrings()
{
    // Read on the first call and then kept, so the returned reference stays valid.
    static const QMap<QString, QJsonObject> blocks = readLanguageBlocks();
    return blocks;
}

void setInterfaceLanguage(const QString& code)
{
    langCode = appStrings().contains(code) ? code : "en";
    currentAppStrings = appStrings().value(langCode);
}

void setCurrentLocStrings(const QJsonObject& texts)
{
    currentLocStrings = texts;
}

QString app(const QString& key)
{
    return rebrand(toText(currentAppStrings.value(key)));
}

QString loc(const QString& key, bool noFallback)
{
    if (currentLocStrings.contains(key))
        return rebrand(toText(currentLocStrings.value(key)));
    return noFallback ? QString() : app(key);
}

bool needsUnicodeFont(const QString& code)
{
    return Settings::uniFontLang.contains(code);
}

} // namespace tarvex::UIStrings
