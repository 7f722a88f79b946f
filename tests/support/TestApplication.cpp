#include "support/TestApplication.h"

#include "app/Application.h"
#include "support/TestServer.h"

#include <QAnimationDriver>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

// The graphics driver and the font and media libraries keep memory until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libLLVM\nleak:libGLX\nleak:libfontconfig\nleak:libglib-2.0\nleak:libgobject-2.0\n"
           "leak:libgst\nleak:libpulse\nleak:libdbus\nleak:libav\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

namespace tarvex::test {

namespace {

constexpr auto frame = 16ms;

/// Moves Qt's own animations, as the flick of a list, with the clock.
class ClockedAnimations : public QAnimationDriver {
public:
    using QAnimationDriver::QAnimationDriver;

    qint64 elapsed() const override { return (Clock::elapsed() - m_started).count(); }

private:
    void start() override
    {
        m_started = Clock::elapsed();
        QAnimationDriver::start();
    }

    Duration m_started{};
};

QPointer<QAnimationDriver> animations;
QtMessageHandler printMessage = nullptr;

/// What Qt says of the broken files and missing devices that tests confront it with on purpose.
bool isExpected(const QMessageLogContext& context, const QString& message)
{
    const QByteArray category = context.category;
    return category.startsWith("qt.multimedia") || category.startsWith("qt.gui.imageio")
           || message.contains("XDG_RUNTIME_DIR") || message.contains("PulseAudio") || message.contains("GStreamer")
           || message.startsWith("libpng") || message.startsWith("Error:") || message.startsWith("Warning:");
}

/// Qt now and then stops the driver of its animations a second time when the last one has ended, to no effect.
bool isHarmless(const QString& message)
{
    return message.startsWith("QUnifiedTimer::stopAnimationDriver");
}

void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg)
        printMessage(type, context, message);
    else if (!isExpected(context, message) && !isHarmless(message))
        ADD_FAILURE() << "Warning: " << message.toStdString();
}

void handleEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TestApplication::TestApplication(int& argc, char** argv)
{
    configureGraphics();
    qputenv("QSG_RENDER_LOOP", "basic");
    // Tests run side by side, so none gains by drawing on every core.
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "2");
    printMessage = qInstallMessageHandler(failOnWarning);

    m_application = std::make_unique<QGuiApplication>(argc, argv);
    Clock::takeOver(QDateTime(QDate(2027, 3, 5), QTime(20, 30)));
    animations = new ClockedAnimations(m_application.get());
    animations->install();
}

TestApplication::~TestApplication()
{
    animations->uninstall();
    qInstallMessageHandler(printMessage);
#ifdef __SANITIZE_ADDRESS__
    // Now rather than at exit, when the graphics driver has been unloaded and what it holds can no longer be told.
    __lsan_do_leak_check();
#endif
}

void finishPendingWork()
{
    if (!waitInRealTime([] { return PendingWork::count() <= TestServer::stalledTransfers(); }, 60s))
        qFatal("Some work never came to an end");
}

bool isClockDrivenByHand()
{
    return animations;
}

void passTime(Duration span)
{
    finishPendingWork();
    if (!isClockDrivenByHand()) {
        waitInRealTime([] { return false; }, span);
        return finishPendingWork();
    }
    while (span > 0ms) {
        const Duration step = std::clamp(Clock::timeToNextCall().value_or(frame), 1ms, std::min(span, frame));
        Clock::advance(step);
        span -= step;
        if (animations->isRunning())
            animations->advance();
        finishPendingWork();
    }
}

void passTimeUntilRest(Duration limit)
{
    constexpr auto horizon = 1100ms;
    const Duration end = Clock::elapsed() + limit;
    const auto moves = [] { return isClockDrivenByHand() && animations->isRunning(); };
    do {
        passTime(frame);
    } while (Clock::elapsed() < end && (moves() || Clock::timeToNextCall().value_or(horizon) < horizon));
}

bool waitInRealTime(const std::function<bool()>& condition, Duration limit)
{
    const QDeadlineTimer deadline(limit);
    for (handleEvents(); !condition(); handleEvents()) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(200);
    }
    return true;
}

} // namespace tarvex::test
