#pragma once

#include "support/Guest.h"

#include <QRandomGenerator>

namespace tarvex::test {

/// A trial made of numbered rounds. Each round follows from the seed and its number alone, so it can be replayed by
/// itself. scripts/soak sets TARVEX_SOAK_SEED, and with TARVEX_SOAK_ROUNDS=first/step shares the rounds out.
class Soak : public testing::Test {
protected:
    /// Plays this process's share of \a rounds, and stops at the first that fails.
    void play(int rounds, const std::function<void(int round)>& playRound);

    /// Any variant, theme and brand, online or offline.
    test::Setup anySetup();

    /// Adds to a figure that scripts/soak sums up.
    static void count(const QString& figure, int amount = 1);

    QRandomGenerator random;
};

} // namespace tarvex::test
