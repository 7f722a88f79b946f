/*
 * Plays a trial round by round and reseeds the shared generator before each one, so that the
 * values a round draws, through anySetup() or directly, do not depend on earlier rounds.
 */
#include "soak/Soak.h"

#include <iostream>

namespace tarvex::test {

void Soak::play(int rounds, const std::function<void(int round)>& playRound)
{
    const quint32 seed = qEnvironmentVariableIntValue("TARVEX_SOAK_SEED");
    const QStringList share = qEnvironmentVariable("TARVEX_SOAK_ROUNDS", "0/1").split(u'/');
    const std::string trial = testing::UnitTest::GetInstance()->current_test_info()->name();

    // With "3/8" this process plays rounds 3, 11, 19 and so on, below the given number.
    for (int round = share.value(0).toInt(); round < rounds && !HasFailure(); round += share.value(1, "1000").toInt()) {
        std::cout << "round " << trial << ':' << round << std::endl;
        const quint32 seeds[] = {seed, quint32(round), quint32(trial.size())};
        random = QRandomGenerator(seeds);
        playRound(round);
    }
}

test::Setup Soak::anySetup()
{
    const QStringList variants{"desktop", "android", "amazon", "blackberry", "ios", "ios"};
    const QStringList languages{"en", "de", "ru", "th"};
    // Braced values are evaluated in order, so moving a field or adding a draw changes what a seed
    // replays. "ios" stands twice and comes up in a third of the draws.
    return {.variant = variants[random.bounded(variants.size())],
            .theme = random.bounded(1, 3),
            .brand = random.bounded(4) == 0 ? Branding::BRINDEL : Branding::TARVEX,
            .systemLanguage = languages[random.bounded(languages.size())],
            .assets = random.bounded(10) == 0 ? test::Setup::Assets::All : test::Setup::Assets::Pictures,
            .offline = random.bounded(2) == 0};
}

void Soak::count(const QString& figure, int amount)
{
    std::cout << "figure\t" << qUtf8Printable(figure) << '\t' << amount << std::endl;
}

} // namespace tarvex::test
