#pragma once

#include "base/Clock.h"

#include <QGuiApplication>

namespace tarvex::test {

/// A Qt application whose clock and animations move only by passTime(), and in which a warning from Qt or QML fails the
/// running test.
class TestApplication {
public:
    TestApplication(int& argc, char** argv);
    ~TestApplication();

private:
    std::unique_ptr<QGuiApplication> m_application;
};

/// Handles events until all that takes real time (transfers, decoding, writes) is over, but for transfers that a
/// TestServer is stalling.
void finishPendingWork();

/// False without a TestApplication, where time passes by itself and the functions below wait for it.
bool isClockDrivenByHand();

/// Moves the clock frame by frame. Work that takes real time takes none on the clock.
void passTime(Duration span);

/// Passes time until nothing moves and nothing is about to happen, but at most \a limit.
void passTimeUntilRest(Duration limit = 8s);

/// Handles events without moving the clock until \a condition holds, for what only real time moves, as a video does.
bool waitInRealTime(const std::function<bool()>& condition, Duration limit = 30s);

} // namespace tarvex::test
