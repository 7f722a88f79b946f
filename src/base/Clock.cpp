/*
 * Keeps all timed calls in one queue ordered by due time. The Clock functions turn delays,
 * intervals and frame counts into due times for the Scheduler, whose single timer is set for the
 * earliest call still wanted. The queue owns the entries, and a Timer refers to its entry only
 * weakly. After takeOver() that timer rests, and advance() works through the same queue by hand.
 * PendingWork is a separate count that does not touch the queue.
 */
#include "base/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <map>

namespace tarvex {

// One entry of the queue. Cancelling only sets a flag, and the entry is thrown out when it reaches
// the front. Without a repeat function the call is made once.
struct ScheduledCall {
    Live<> owner;
    Callback call;
    /// Gives the next due time of a repeating call.
    std::function<Duration()> repeat;
    bool cancelled = false;

    bool isWanted() const { return !cancelled && owner; }
};

namespace {

class Scheduler : public QObject {
public:
    static Scheduler& instance()
    {
        // A child of the application, because its timer must not outlive the event loop.
        static QPointer<Scheduler> scheduler;
        // The pointer turns null when the application deletes its child, so a later application
        // gets a new scheduler.
        if (!scheduler)
            scheduler = new Scheduler(QCoreApplication::instance());
        return *scheduler;
    }

    Duration elapsed() const { return m_byHand ? m_byHand->elapsed : Duration(m_realTime.elapsed()); }

    QDateTime now() const
    {
        return m_byHand ? m_byHand->epoch.addMSecs(elapsed().count()) : QDateTime::currentDateTime();
    }

    Timer schedule(Duration due, ScheduledCall call)
    {
        // Equal due times are allowed, and such calls are made in the order in which they were
        // scheduled.
        const auto entry = m_calls.emplace(due, std::make_shared<ScheduledCall>(std::move(call)));
        Timer timer(entry->second);
        wakeForNextCall();
        return timer;
    }

    void takeOver(const QDateTime& date)
    {
        // The epoch is the date at elapsed time zero, so elapsed() does not jump. Taken over at
        // 5000 ms, the epoch lies 5 s before the date, and after advance(200ms) now() gives the
        // date plus 200 ms.
        m_byHand = ByHand{date.addMSecs(-elapsed().count()), elapsed()};
        m_wakeUp.stop();
    }

    void advance(Duration span)
    {
        Q_ASSERT(m_byHand);
        const Duration end = elapsed() + span;
        runUntil(end);
        // The last call may have been due before the end, so the clock still has to be moved
        // there.
        m_byHand->elapsed = end;
    }

    std::optional<Duration> timeToNextCall()
    {
        // Unwanted calls at the front are dropped, or the timer would wake for nothing.
        while (!m_calls.empty() && !m_calls.begin()->second->isWanted())
            m_calls.erase(m_calls.begin());
        if (m_calls.empty())
            return std::nullopt;
        return std::max(m_calls.begin()->first - elapsed(), 0ms);
    }

private:
    struct ByHand {
        QDateTime epoch;
        Duration elapsed;
    };

    explicit Scheduler(QObject* parent)
        : QObject(parent)
    {
        m_realTime.start();
        m_wakeUp.setSingleShot(true);
        m_wakeUp.setTimerType(Qt::PreciseTimer);
        m_wakeUp.callOnTimeout([this] {
            runUntil(elapsed());
            wakeForNextCall();
        });
    }

    // Makes the calls due up to the given time, earliest first. The front is looked up anew in
    // each round, because a call may schedule others, and those due in time are made in the same
    // run.
    void runUntil(Duration end)
    {
        while (!m_calls.empty() && m_calls.begin()->first <= end) {
            auto entry = m_calls.extract(m_calls.begin());
            const std::shared_ptr<ScheduledCall> scheduled = entry.mapped();
            if (!scheduled->isWanted())
                continue;
            // The clock steps to the due time of the call, but never back when that time has
            // already passed.
            if (m_byHand)
                m_byHand->elapsed = std::max(m_byHand->elapsed, entry.key());
            if (scheduled->repeat) {
                // The same entry goes back before the call is made, so its Timer stays valid and
                // can cancel it from inside. The next time counts from now: a call every 100 ms
                // that was due at 300 but is made at 340 comes next at 440, and missed turns are
                // not made up.
                entry.key() = scheduled->repeat();
                m_calls.insert(std::move(entry));
            } else {
                // The local pointer keeps the entry alive during the call, so the flag is what
                // makes isActive() false inside it.
                scheduled->cancelled = true;
            }
            scheduled->call();
        }
    }

    void wakeForNextCall()
    {
        if (const auto wait = timeToNextCall(); wait && !m_byHand)
            m_wakeUp.start(*wait);
    }

    std::multimap<Duration, std::shared_ptr<ScheduledCall>> m_calls;
    std::optional<ByHand> m_byHand;
    QElapsedTimer m_realTime;
    QTimer m_wakeUp;
};

/// The time of a coming frame tick. All listeners share one grid of ticks, so that they move in step.
Duration frameTime(int framesAhead)
{
    using Frames = std::chrono::duration<qint64, std::ratio<1, Clock::framesPerSecond>>;
    // At 20 ms one whole frame has passed, so the next tick is frame 2 at 33.3 ms, rounded up to
    // 34. Rounded down to 33, the clock would still be in frame 1 and the same tick would come
    // twice.
    return std::chrono::ceil<Duration>(std::chrono::floor<Frames>(Clock::elapsed()) + Frames(framesAhead));
}

Timer repeating(QObject* owner, Callback call, const std::function<Duration()>& nextTime)
{
    // The first due time comes from the same function as the later ones, so the first call also
    // waits a full interval or for the next tick.
    return Scheduler::instance().schedule(nextTime(), {owner, std::move(call), nextTime});
}

std::atomic<int> pendingWork = 0;

} // namespace

Timer::Timer(std::weak_ptr<ScheduledCall> call)
    : m_call(std::move(call))
{}

bool Timer::isActive() const
{
    const auto call = m_call.lock();
    return call && call->isWanted();
}

void Timer::cancel()
{
    if (const auto call = m_call.lock())
        call->cancelled = true;
}

Duration Clock::elapsed()
{
    return Scheduler::instance().elapsed();
}

QDateTime Clock::now()
{
    return Scheduler::instance().now();
}

Timer Clock::after(Duration delay, QObject* owner, Callback call)
{
    return Scheduler::instance().schedule(elapsed() + delay, {owner, std::move(call)});
}

Timer Clock::every(Duration interval, QObject* owner, Callback call)
{
    // With an interval of zero a clock moved by hand would find the call due again at once, and
    // runUntil() would not end.
    Q_ASSERT(interval > 0ms);
    return repeating(owner, std::move(call), [interval] { return elapsed() + interval; });
}

Timer Clock::afterFrames(int frames, QObject* owner, Callback call)
{
    return Scheduler::instance().schedule(frameTime(frames), {owner, std::move(call)});
}

Timer Clock::everyFrame(QObject* owner, Callback call)
{
    return repeating(owner, std::move(call), [] { return frameTime(1); });
}

void Clock::takeOver(const QDateTime& date)
{
    Scheduler::instance().takeOver(date);
}

void Clock::advance(Duration span)
{
    Scheduler::instance().advance(span);
}

std::optional<Duration> Clock::timeToNextCall()
{
    return Scheduler::instance().timeToNextCall();
}

PendingWork::PendingWork()
{
    ++pendingWork;
}

// A copy is one more mark, because its destructor will also take one off. Functors that hold a
// mark can therefore be copied freely.
PendingWork::PendingWork(const PendingWork&)
    : PendingWork()
{}

PendingWork::~PendingWork()
{
    --pendingWork;
}

int PendingWork::count()
{
    return pendingWork;
}

} // namespace tarvex
