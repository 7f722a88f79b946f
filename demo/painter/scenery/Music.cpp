/*
 * Synthesises a short piano-like phrase into one buffer of samples. Three broken chords and a
 * chance melody are summed into it, so their order is free, but the echoes must follow the last
 * note, and the fade must come after the echoes so that it silences their tails too.
 */
#include "painter/scenery/Music.h"

#include "painter/Random.h"
#include "painter/scenery/Encoder.h"
#include "painter/scenery/Film.h"

#include <QtMath>

#include <complex>

namespace tarvex::paint::scenery {

namespace {

constexpr int phraseSeconds = 10;

/// Adds a note like that of a felted piano: its higher partials are fainter and die sooner.
void strike(std::vector<float>& samples, double time, int note, double loudness)
{
    constexpr double attack = 0.015 * sampleRate;
    const double pitch = 440 * std::exp2((note - 69) / 12.0);
    const auto start = size_t(time * sampleRate);
    for (int partial = 1; partial <= 4; ++partial) {
        // One sample's step: the angle sets the pitch and the length the decay. After a second,
        // partial 1 is down to exp(-0.8), about 0.45, and partial 4 to about 0.04.
        const auto turn = std::polar(std::exp(-0.8 * partial / sampleRate), 2 * M_PI * pitch * partial / sampleRate);
        std::complex<double> wave = loudness / qPow(partial, 2.2);
        for (size_t index = start; index < samples.size(); ++index, wave *= turn)
            samples[index] += float(wave.imag() * ramp(0, attack, double(index - start)));
    }
}

void reverberate(std::vector<float>& samples)
{
    // Each echo line reads this untouched copy, so the four run side by side instead of feeding
    // one another.
    const std::vector<float> dry = samples;
    for (const double delay : {0.113, 0.167, 0.229, 0.307}) {
        const auto lag = size_t(delay * sampleRate);
        std::vector<float> echo(dry.size());
        for (size_t index = lag; index < dry.size(); ++index) {
            echo[index] = 0.6F * (dry[index - lag] + echo[index - lag]);
            samples[index] += 0.16F * echo[index];
        }
    }
}

} // namespace

std::vector<float> quietPhrase(int key, int seed)
{
    // Any notes of the pentatonic scale sound well together, so the tune may wander by chance.
    constexpr int scale[]{12, 14, 16, 19, 21, 24, 26, 28};
    constexpr int moves[]{-2, -1, 1, 2};
    constexpr double lengths[]{0.45, 0.45, 0.9};
    constexpr double lastChord = 5.4;

    std::vector<float> samples(phraseSeconds * sampleRate);
    const auto chord = [&](double time, std::initializer_list<int> notes) {
        // Rolls the chord: the notes of the one at 5.4 s start at 5.47, 5.54, 5.61 and 5.68.
        for (const int note : notes)
            strike(samples, time += 0.07, key + note, 0.035);
    };
    chord(0, {0, 7, 16});
    chord(lastChord / 2, {5, 12, 21});
    chord(lastChord, {0, 7, 16, 24});

    Random random(seed);
    int degree = 3;
    for (double time = 0.9; time < lastChord - 0.3; time += random.pick(lengths)) {
        const int move = random.pick(moves);
        // A move that would leave the scale is turned round: from degree 7, a move of 2 leads to
        // 5.
        degree += degree + move >= 0 && degree + move < std::ssize(scale) ? move : -move;
        strike(samples, time, key + scale[degree], random.between(0.03, 0.05));
    }

    reverberate(samples);
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] *= float(ramp(phraseSeconds, phraseSeconds - 2, double(index) / sampleRate));
    return samples;
}

} // namespace tarvex::paint::scenery
