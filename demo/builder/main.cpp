/*
 * Command-line tool that builds an account's data base and its file of content texts from a folder
 * of sources. The data base comes first, and a SourceError from either part ends the run with a
 * message and a failing exit code.
 */
#include "builder/TableLoader.h"

#include <QCommandLineParser>
#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

using namespace tarvex::builder;

namespace {

// The tables need the schema, and derive.sql runs once they are filled. Saving comes last, so a
// fault in the sources leaves an earlier data base file as it was.
void buildDatabase(const QDir& sources, const QDir& account)
{
    Database database;
    database.runScript(sources.filePath("schema.sql"));
    const Phrasebook phrases(sources.filePath("phrases.tsv"));
    TableLoader(database, phrases, sources.filePath("tables")).loadAll();
    database.runScript(sources.filePath("derive.sql"));

    // SQLite creates the file but not the folders above it.
    account.mkpath("local/data");
    database.saveAs(account.filePath("local/data/tarvex.db"));
}

void buildContentTexts(const QDir& sources, const QDir& account)
{
    const QJsonDocument texts(Phrasebook(sources.filePath("uistrings.tsv")).toJson());
    // QSaveFile replaces the target only on commit(), so a failed write keeps the earlier file.
    QSaveFile file(account.filePath("uistrings.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(texts.toJson()) < 0 || !file.commit())
        throw SourceError(file.fileName() + ": " + file.errorString());
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Builds an account's data base and content texts from text sources.");
    parser.addHelpOption();
    parser.addPositionalArgument("sources", "The folder of the sources.");
    parser.addPositionalArgument("account", "The account's folder.");
    parser.process(application);
    const QStringList folders = parser.positionalArguments();
    // showHelp() ends the program, so the code below can count on two folders.
    if (folders.size() != 2)
        parser.showHelp(EXIT_FAILURE);

    try {
        // The data base is already saved when the content texts are read, so a fault in those
        // leaves the new data base in place.
        buildDatabase(folders[0], folders[1]);
        buildContentTexts(folders[0], folders[1]);
    } catch (const SourceError& error) {
        qCritical("%s", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
