/*
 * Offers diagnostics: text and live figures over the stage, a stopwatch, descriptions of the
 * calling place and the stack, a file count, memory figures from Linux's /proc and readable dumps
 * of JSON. The functions stand mostly alone; what they share is one start time and one debug text
 * item. The call descriptions are empty unless debugMode is set, and dump is empty unless
 * enableDump is.
 */
#include "shell/Debug.h"

#include "base/Text.h"
#include "config/LooseValue.h"
#include "config/Settings.h"
#include "display/Stage.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSGRendererInterface>

#include <QJsonArray>
#include <QJsonObject>
#include <execinfo.h>

namespace tarvex::Debug {

namespace {

// There is one start for the whole program, so each timerStart replaces the last. Before the first
// it is zero.
Duration timerStarted;
// Becomes null when the item is destroyed, upon which showDebugText creates another.
QPointer<QQuickItem> debugText;

TextField addOverlayText(Stage& stage, QPointF position)
{
    const TextField field = TextField::create(stage.displayListContainer()).setSize(16).setColor(0x00FF00);
    field->setPosition(position);
    field->setZ(1);
    return field;
}

double statusMegabytes(qint64 process, const QString& key)
{
    QFile status(QString("/proc/%1/status").arg(process));
    status.open(QIODevice::ReadOnly);
    // A line "VmRSS: 204800 kB" gives 200. If the file can't be read or lacks the key, nothing is
    // captured and the result is 0.
    return QRegularExpression(key + R"(:\s*(\d+) kB)").match(status.readAll()).captured(1).toDouble() / 1024;
}

} // namespace

bool refExists(const QJsonValue& object, const QString& member)
{
    // A missing member is undefined, as is one asked of a value that is no object, so both give
    // false.
    return !object[member].isUndefined() && !object[member].isNull();
}

void showDebugText(Stage& stage, const QString& text)
{
    if (!debugText)
        debugText = addOverlayText(stage, {300, 300}).item();
    const QJsonObject system{{"os", QSysInfo::prettyProductName()},
                             {"cpuArchitecture", QSysInfo::currentCpuArchitecture()},
                             {"language", QLocale::system().name()},
                             {"qt", qVersion()}};
    TextField(debugText).setHtml(text.isEmpty() ? describe(system) : text);
}

void showStats(Stage& stage)
{
    const TextField field = addOverlayText(stage, {8, Settings::topBarHeight + 8});
    // Shared, because both callbacks go on using the counter after this function has returned.
    const auto frames = std::make_shared<int>(0);
    QObject::connect(&stage.window(), &QQuickWindow::frameSwapped, field.item(), [frames] { ++*frames; });
    Clock::every(1s, field.item(), [field, frames] {
        const bool accelerated = QSGRendererInterface::isApiRhiBased(QQuickWindow::graphicsApi());
        field.setText(QString("%1 fps, %2 MB, %3")
                          .arg(std::exchange(*frames, 0))
                          .arg(qRound(residentMegabytes()))
                          .arg(accelerated ? "GPU" : "software"));
    });
}

void timerStart()
{
    timerStarted = Clock::elapsed();
}

QString getCurrentTimer()
{
    // 125000 ms is shown as 2:05: two whole minutes, and the remaining 5000 ms as padded seconds.
    const Duration elapsed = Clock::elapsed() - timerStarted;
    return QString("Tiempo transcurrido: %1 ms. (%2:%3)")
        .arg(elapsed.count())
        .arg(elapsed / 1min)
        .arg(zeroPad(elapsed % 1min / 1s, 2));
}

QString getCallee(const std::source_location& caller)
{
    if (!Settings::debugMode)
        return {};
    // Cuts the signature at the first bracket and keeps what follows the last colon or space, so
    // "void A::run(int)" becomes "run".
    const QString function =
        QString(caller.function_name()).section(u'(', 0, 0).section(QRegularExpression("[: ]"), -1);
    return QString("%1.%2(), line %3").arg(QFileInfo(caller.file_name()).baseName(), function).arg(caller.line());
}

QString getStackTrace(const QString& title, int skip, int max)
{
    if (!Settings::debugMode)
        return {};
    std::array<void*, 128> frames{};
    const int depth = backtrace(frames.data(), frames.size());
    // The names come in one allocated block, so freeing the outer pointer frees them all. If it is
    // null, the loop adds nothing and only the title remains.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), depth), &std::free);
    QStringList lines{(title.isEmpty() ? "Stack trace" : title) + u':'};
    // A max of 0 or less sets no limit; skip 1 with max 3 lists frames 1 to 3.
    for (int frame = skip; names && frame < depth && (max <= 0 || frame < skip + max); ++frame)
        lines.append("@ " + QString(names.get()[frame]));
    return lines.join(u'\n');
}

int recursiveDirectoryListing(const QString& directory)
{
    // Only files are counted, hidden ones included. Directories are entered but add nothing
    // themselves.
    int files = 0;
    for (QDirIterator entry(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entry.hasNext();
         entry.next())
        ++files;
    return files;
}

QString describe(const QJsonValue& value, const QString& indentation)
{
    if (value.isString())
        return indentation + QString("String (%1) = \"%2\"\n").arg(value.toString().size()).arg(value.toString());
    if (value.isDouble() || value.isBool())
        return indentation + (value.isBool() ? "Boolean(" : "Number(") + toText(value) + ")\n";

    QStringList entries;
    const auto add = [&entries, deeper = indentation + "    "](const QString& key, const QJsonValue& entry) {
        entries.append(deeper + u'[' + key + "] => \n" + describe(entry, deeper));
    };
    // The number of entries so far serves as the index of the next element.
    for (const QJsonValue& element : value.toArray())
        add(QString::number(entries.size()), element);
    for (const QString& key : value.toObject().keys())
        add(key, value[key]);
    // Null and undefined values also end up here, and read as an object with 0 entries.
    return indentation + (value.isArray() ? "Array" : "Object") + " (" + QString::number(entries.size()) + ") {\n"
           + entries.join(QString()) + indentation + "}\n";
}

QString dump(std::initializer_list<QJsonValue> values)
{
    if (!Settings::enableDump)
        return {};
    QString text;
    for (const QJsonValue& value : values)
        text += describe(value);
    // Each description ends with a line break, and the last one is dropped.
    text.chop(1);
    return text;
}

double residentMegabytes()
{
    return statusMegabytes(QCoreApplication::applicationPid(), "VmRSS");
}

double peakResidentMegabytes(qint64 process)
{
    // VmHWM is the highest resident size the process has reached, whereas VmRSS is the present
    // one.
    return statusMegabytes(process, "VmHWM");
}

} // namespace tarvex::Debug
