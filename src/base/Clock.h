#pragma once

#include "base/Lifetime.h"

#include <QDateTime>

#include <chrono>
#include <memory>
#include <optional>

namespace tarvex {

using Duration = std::chrono::milliseconds;
using namespace std::chrono_literals;

struct ScheduledCall;

/// A handle to a call that the clock will make. Dropping or overwriting the handle does not cancel the call.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<ScheduledCall> call);

    bool isActive() const;
    void cancel();

private:
    std::weak_ptr<ScheduledCall> m_call;
};

/// The one source of time. Every call names an owner, and is dropped when that owner closes.
namespace Clock {

inline constexpr int framesPerSecond = 60;

/// Steady time since the application started.
Duration elapsed();
QDateTime now();

Timer after(Duration delay, QObject* owner, Callback call);
Timer every(Duration interval, QObject* owner, Callback call);
Timer afterFrames(int frames, QObject* owner, Callback call);
Timer everyFrame(QObject* owner, Callback call);

/// Stops the clock at \a date, for good. From then on only advance() moves it.
void takeOver(const QDateTime& date);
/// Moves a clock that was taken over, making the calls that come due on the way, each at its own time.
void advance(Duration span);
/// Nothing when no call is waiting.
std::optional<Duration> timeToNextCall();

} // namespace Clock

/// Marks, while it exists, work that takes real time whatever the clock says: a transfer, a decoding, a write.
/// Whoever advances the clock by hand waits for such work first, or it would time out at once.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&);
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();

    static int count();
};

} // namespace tarvex
