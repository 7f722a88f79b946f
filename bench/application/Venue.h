#pragma once

#include "support/Guest.h"
#include "support/ServerProcess.h"

namespace tarvex::bench {

/// A tablet whose server is a process of its own, so that the server's time and memory are not taken for the tablet's.
struct Venue {
    explicit Venue(test::Setup::Assets assets);

    const test::ServerProcess server;
    test::Guest guest;
};

/// One thing that a guest does, and the wait for its outcome.
struct Move {
    enum class Then { GoesOn, Rests };

    void make(test::Guest& guest) const;

    QString name;
    std::function<void(test::Guest&)> act;
    /// Whether it ends on a screen that is to be watched at rest.
    Then then = Then::GoesOn;
};

/// From the home screen through every screen of the drinks and of the food, and back to the home screen.
QList<Move> wholeVisit();

} // namespace tarvex::bench
