/*
 * Paints one set of pictures, picked by name on the command line. The name selects a function that
 * lists the set's jobs, and that list goes to runJobs with the output folder. Its result becomes
 * the exit code.
 */
#include "painter/Job.h"
#include "painter/atlases/Atlases.h"
#include "painter/drinks/Drinks.h"
#include "painter/food/Menu.h"
#include "painter/scenery/Scenery.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QMap>

using namespace tarvex::paint;

int main(int argc, char* argv[])
{
    const QMap<QString, Jobs (*)(const Sources&)> sets{
        {"atlases", atlases::assetJobs},
        {"drinks", drinks::pictureJobs},
        {"food", food::menuJobs},
        {"scenery", scenery::assetJobs},
    };

    // Must come before the application is built, since Qt picks its platform plugin there;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Paints one set of the sample account's pictures.");
    parser.addHelpOption();
    parser.addPositionalArgument("set", "One of: " + sets.keys().join(", ") + '.');
    const QCommandLineOption out("out", "The account's folder.", "DIR");
    const QCommandLineOption database("database", "The account's data base.", "FILE");
    parser.addOptions({out, database});
    parser.process(application);

    const auto listJobs = sets.value(parser.positionalArguments().value(0));
    // A missing or unknown name gives a null pointer here. showHelp ends the program, so a null
    // listJobs is not called below.
    if (!listJobs || !parser.isSet(out))
        parser.showHelp(EXIT_FAILURE);

    const Jobs jobs = listJobs({.account = parser.value(out), .database = parser.value(database)});
    if (jobs.empty()) {
        qCritical("Found nothing to paint.");
        return EXIT_FAILURE;
    }
    return runJobs(jobs, parser.value(out)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
