/*
 * Starts the application: it reads the options, chooses the descriptor, prepares certificate and
 * storage, and runs the event loop. The order matters. A faulty descriptor is reported before a
 * display is asked for, graphics are configured before the QGuiApplication exists, and the storage
 * directory is set before the screens' application is created.
 */
#include "app/Application.h"
#include "app/LinuxRuntime.h"
#include "base/Storage.h"
#include "net/Transfer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <iostream>

using namespace tarvex;

namespace {

int fail(const QString& message)
{
    std::cerr << "tarvex: " << qUtf8Printable(message) << '\n';
    return EXIT_FAILURE;
}

/// Without one Qt aborts, and advises installing the application again.
bool hasDisplay()
{
    // A variable that is set but empty counts as missing. QT_QPA_PLATFORM alone is enough, so a
    // platform that needs no display can be chosen.
    return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                qEnvironmentVariableIsEmpty);
}

QString defaultStorage(const Descriptor& descriptor)
{
    // A runtime that begins with "IOS" gets a fixed directory under the home directory. Otherwise
    // each identifier has its own directory.
    if (descriptor.runtime.startsWith("IOS"))
        return QDir::home().filePath("Library/PrivateDocuments");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + descriptor.identifier;
}

} // namespace

int main(int argc, char** argv)
{
    // The command line is read before the display is opened, so that its faults are reported also where there is none.
    QCommandLineParser parser;
    {
        // Qt allows one application object at a time, so this one ends with the block, before the
        // QGuiApplication is made. process() itself ends the program after --help or an unknown
        // option.
        const QCoreApplication console(argc, argv);
        parser.setApplicationDescription("A restaurant's drinks list and food menu.");
        parser.addHelpOption();
        parser.addOptions({{"descriptor", "The deployment's descriptor, in place of the built-in one.", "FILE"},
                           {"storage", "The directory of all local files.", "DIR"}});
        parser.process(console);
    }

    QString error;
    const auto descriptor =
        parser.isSet("descriptor") ? Descriptor::load(parser.value("descriptor"), error) : Descriptor::builtIn();
    if (!descriptor)
        return fail(error);
    if (!hasDisplay())
        return fail("there is no display to open a window on");

    configureGraphics();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("tarvex");
    if (!descriptor->trustedCertificate.isEmpty() && !Transfer::trustCertificate(descriptor->trustedCertificate))
        return fail("no certificate in " + descriptor->trustedCertificate);
    Storage::setDirectory(parser.isSet("storage") ? parser.value("storage") : defaultStorage(*descriptor));

    // The application keeps to this runtime by reference, so the runtime is declared first and
    // destroyed last.
    LinuxRuntime runtime;
    const auto tarvex = createApplication(*descriptor, runtime);
    tarvex->start();
    return QGuiApplication::exec();
}
