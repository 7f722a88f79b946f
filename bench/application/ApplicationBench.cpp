// The application as a whole: its start, its stalls, its rest and its memory.
// What needs a fresh process is measured by this executable again, with the name of the trial as its argument.

#include "app/Application.h"
#include "application/Launch.h"
#include "application/StallWatch.h"
#include "application/Venue.h"
#include "base/Json.h"
#include "shell/Debug.h"
#include "support/Figures.h"
#include "support/Scrolling.h"

#include <QTest>
#include <QTextStream>

using namespace tarvex;
using namespace tarvex::bench;
using Assets = test::Setup::Assets;

namespace {

// Only the fastest of these starts counts for each executable, so further launches can lower a
// time but never raise it.
constexpr int launches = 15;
constexpr int freshVisits = 3;

// Trials

QJsonObject scrollBareList()
{
    // Twice the route's 20 rows make a list of 40, so it goes on beyond what the route counts.
    constexpr Route route{Settings::themeListItemSize.height(), 20};
    const QUrl picture = QUrl::fromLocalFile(test::sampleAccount() + "/local/images/ct1/imagen_principal/tn/1.png");
    QVariantList rows;
    for (int row = 0; row < 2 * route.rows; ++row) {
        const QString number = QString::number(row);
        rows << QVariantMap{
            {"image", picture}, {"name", "Wine " + number}, {"facts", "House " + number}, {"price", number + ",00"}};
    }

    // Qt Quick draws nothing into a window that is not exposed, so the wait comes before the
    // timing.
    QQuickWindow window;
    window.resize(1280, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("The window did not open");
    const BareView list(BareView::Kind::List, rows, window.contentItem());
    return {{"frame", scrolledFrameTimes({list.scrolled()}, route).first()}};
}

/// In real time, on the render loop that the executable gets.
QJsonObject visitOnce()
{
    // The guest's start stays outside the stalls, as the first watch begins with the first move,
    // but it is part of the process's peak memory.
    Venue venue(Assets::All);
    venue.guest.start();
    QJsonArray stalls;
    for (const Move& move : wholeVisit()) {
        // A watch for each move keeps the array in step with wholeVisit(): measureVisit() finds
        // the name of a stall by its index.
        const StallWatch watch;
        move.make(venue.guest);
        stalls.append(watch.longestTurn());
    }
    return {{"stalls", stalls}, {"peak", Debug::peakResidentMegabytes()}};
}

QJsonObject restOnScreens()
{
    Venue venue(Assets::Pictures);
    test::Guest& guest = venue.guest.start();
    // The connection below has no receiver object, so the counter runs on the thread that swaps
    // the frame, which may be the render thread. Hence the atomic.
    std::atomic<int> drawn = 0;
    const auto counting = QObject::connect(&guest.main().stage.window(), &QQuickWindow::frameSwapped, [&] { ++drawn; });
    QJsonObject frames;
    for (const Move& move : wholeVisit()) {
        move.make(guest);
        if (move.then == Move::Then::Rests) {
            // make() has waited for the move's outcome by now, so frames of the way to the screen
            // are not counted. With 120 frames before the wait and 120 after it, the screen scores
            // 0.
            const int before = drawn;
            guest.wait(10s);
            frames[guest.screen()] = drawn - before;
        }
    }
    // The counter refers to a local variable that is destroyed before the venue. A frame swapped
    // while the venue is torn down would otherwise write to it.
    QObject::disconnect(counting);
    return frames;
}

/// On the hand-driven clock, or it would take hours.
QJsonObject visitOften()
{
    // One venue serves all the visits, so whatever a visit fails to give back adds up. Each visit
    // ends on the home screen, where the next one begins.
    Venue venue(Assets::All);
    venue.guest.start();
    QJsonObject memory;
    for (int visit = 1; visit <= 200; ++visit) {
        for (const Move& move : wholeVisit())
            move.make(venue.guest);
        // measureGrowth() looks up the keys "20" and "200", so the visits must be counted from 1
        // and go on to 200.
        memory[QString::number(visit)] = Debug::residentMegabytes();
        if (visit <= 20 || visit % 20 == 0)
            qInfo("After %d visits: %.1f MB", visit, Debug::residentMegabytes());
    }
    return memory;
}

// Runs one trial in a child process and takes the last line of its standard output as the result,
// which report() prints. The child's standard error passes straight through to this one's.
QJsonObject inFreshProcess(const QString& trial)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {trial});
    // The usual limit of 30 s would cut a long trial short, so -1 waits for as long as it takes.
    process.waitForFinished(-1);
    // Qt's warnings may come before it.
    const auto result = parseJsonObject(process.readAll().trimmed().split('\n').last());
    // A child that crashes after printing its result still counts as failed.
    if (!result || process.exitStatus() != QProcess::NormalExit)
        qFatal("The trial \"%s\" failed", qPrintable(trial));
    return *result;
}

// Figures

/// Gives the bare window's peak memory.
double measureStart(Figures& figures)
{
    // The guest is not started here. It lends its directory and descriptor to the real executable,
    // which runs as a process of its own against the venue's server.
    const Venue venue(Assets::All);
    const test::Guest& tablet = venue.guest;
    tablet.writeFile("descriptor.json", compactJson({{"identifier", tablet.descriptor.identifier},
                                                     {"version", tablet.descriptor.version},
                                                     {"centralServer", tablet.descriptor.centralServer},
                                                     {"trustedCertificate", venue.server.certificate()}}));
    const QStringList arguments{"--descriptor", tablet.filePath("descriptor.json"), "--storage", tablet.filePath(".")};

    Timings bare;
    Timings application;
    double bareMemory = 0;
    for (int run = 0; run < launches; ++run) {
        // This launch is a temporary, killed at the end of the statement, so the application is
        // gone before the bare window starts. The window has a name because its process must still
        // be alive when its memory is read.
        application.add(Launch(test::executable("tarvex"), arguments).firstFrameTime());
        const Launch window(test::executable("tarvex-bare-window"), {});
        bare.add(window.firstFrameTime());
        bareMemory = window.peakResidentMegabytes();
    }
    figures.note("start to the first frame, bare window", bare.minimum(), "ms");
    figures.note("start to the first splash frame", application.minimum(), "ms");
    figures.atMost("start against the bare window", application.minimum() / bare.minimum(), 2, "times");
    return bareMemory;
}

/// Each move counts with its best visit, which keeps the machine's other work out and the cost of a first use in.
void measureVisit(Figures& figures, double bareMemory)
{
    const QList<Move> moves = wholeVisit();
    // One entry for each move, in the order in which the child reports its stalls.
    QList<Timings> stalls(moves.size());
    Timings frame;
    double peak = 0;
    for (int run = 0; run < freshVisits; ++run) {
        frame.add(inFreshProcess("list").value("frame").toDouble());
        const QJsonObject visit = inFreshProcess("visit");
        for (int move = 0; move < moves.size(); ++move)
            stalls[move].add(visit["stalls"][move].toDouble());
        peak = std::max(peak, visit["peak"].toDouble());
    }
    // The worst is the largest of the minima. Stalls of 40, 30 and 35 ms count as 30, those of 20,
    // 90 and 25 ms as 20, so the first move is the worst and the single 90 is passed over.
    const auto worst = std::ranges::max_element(stalls, {}, &Timings::minimum);
    figures.note("longest stall, at \"" + moves[worst - stalls.begin()].name + '"', worst->minimum(), "ms");
    figures.note("a scrolled frame of the bare ListView", frame.minimum(), "ms");
    figures.atMost("longest stall against that frame", worst->minimum() / frame.minimum(), 15, "times");

    figures.note("peak memory, bare window", bareMemory, "MB");
    figures.note("peak memory over a visit", peak, "MB");
    figures.atMost("peak memory against the bare window", peak / bareMemory, 2.5, "times");
}

void measureRest(Figures& figures)
{
    // With a limit of 0, a single frame in the 10 s is too many.
    const QJsonObject frames = inFreshProcess("rest");
    for (const QString& screen : frames.keys())
        figures.atMost("frames in 10 s on a resting " + screen, frames[screen].toInt(), 0);
}

void measureGrowth(Figures& figures)
{
    // What the first 20 visits take up is left out of the ratio: 400 MB by then allows 420 MB
    // after 200.
    const QJsonObject memory = inFreshProcess("often");
    figures.note("memory after 20 visits", memory["20"].toDouble(), "MB");
    figures.atMost("memory after 200 visits against 20", memory["200"].toDouble() / memory["20"].toDouble(), 1.05,
                   "times");
}

// The result must stay on a single line and be the last one printed, as inFreshProcess() parses
// nothing else.
int report(const QJsonObject& result)
{
    QTextStream(stdout) << compactJson(result) << Qt::endl;
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray trial = argc > 1 ? argv[1] : "";
    // This trial comes first because it needs the test application in place of the plain one, and
    // a process can have only one. The variable is set before the application exists, so that Qt's
    // platform code finds it.
    if (trial == "often") {
        // Each screen is still drawn when it has come to rest, but few of the frames on the way there.
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "2000");
        const test::TestApplication application(argc, argv);
        return report(visitOften());
    }

    // Qt Quick picks its render loop once, for the first window, so the choice is made ahead of
    // that. The basic loop draws on the interface thread.
    configureGraphics();
    if (trial == "list")
        qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    if (trial == "list")
        return report(scrollBareList());
    if (trial == "visit")
        return report(visitOnce());
    if (trial == "rest")
        return report(restOnScreens());

    // Without the name of a trial this is the parent process. measureStart() runs first, as its
    // result is the bare window's memory that measureVisit() divides by.
    Figures figures;
    measureVisit(figures, measureStart(figures));
    measureRest(figures);
    measureGrowth(figures);
    return figures.exitCode();
}
