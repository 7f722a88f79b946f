#pragma once

#include <QCoreApplication>
#include <QJsonValue>
#include <QString>

#include <source_location>

namespace tarvex {
class Stage;
}

/// Aids for developers. The switches in Settings that turn them on are all off in a release.
namespace tarvex::Debug {

/// Whether \a object has that member, with a value other than null.
bool refExists(const QJsonValue& object, const QString& member);

/// Writes over the scene, in place of the previous text. Without a text it describes the system.
void showDebugText(Stage& stage, const QString& text = {});
/// Keeps the frame rate, the memory in use and the graphics interface on display, above everything.
void showStats(Stage& stage);

void timerStart();
/// The time since timerStart().
QString getCurrentTimer();

/// The caller, as "File.function(), line 12". Empty unless Settings::debugMode.
QString getCallee(const std::source_location& caller = std::source_location::current());
/// At most \a max lines of the call stack, or all with 0. Empty unless Settings::debugMode.
QString getStackTrace(const QString& title = {}, int skip = 1, int max = 0);

/// The number of files in a directory and below it.
int recursiveDirectoryListing(const QString& directory);

/// A value with its type, and its entries one by one, indented.
QString describe(const QJsonValue& value, const QString& indentation = {});
/// The values described one after the other. Empty unless Settings::enableDump.
QString dump(std::initializer_list<QJsonValue> values);

/// The memory that the process holds in RAM now, and the most that it has held.
double residentMegabytes();
double peakResidentMegabytes(qint64 process = QCoreApplication::applicationPid());

} // namespace tarvex::Debug
