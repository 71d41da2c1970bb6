/*
 * Turns an oscillator's settings into one channel of raw samples, which the caller then filters
 * and shapes. The waveform picks one of three paths: coloured noise, sparse random impulses, or a
 * sum of pitched partials. Pitch and gain are worked out once per control block, while phases
 * advance with each sample, so a change of pitch bends the wave without a click. Noise, impulses
 * and starting phases draw on the take's shared hiss, so the order of the draws is part of the
 * result.
 */
#include "bake/sound/Oscillators.h"

namespace korvane::bake {
namespace {

constexpr float kConcertPitch = 440;
constexpr float kPartialFalloff = 0.75f;
constexpr float kHighestStep = 0.45f;  // in cycles a sample: anything higher would alias
constexpr float kInaudible = 1e-5f;

/// Rounds off a wave's jump, which would alias otherwise.
float JumpCorrection(float phase, float step) {
    // The correction rises from -1 to 0 over the first step and from 0 to 1 over the last.
    // Subtracted from the bare saw's -1 and 1, it makes both ends meet at 0.
    if (phase < step) {
        const float t = phase / step;
        return 2 * t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + 2 * t + 1;
    }
    return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - JumpCorrection(phase, step); }
float Fraction(float value) { return value - std::floor(value); }

float Periodic(Waveform wave, float phase, float step) {
    switch (wave) {
        case Waveform::triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
        case Waveform::saw: return Saw(phase, step);
        // Two saws half a turn apart cancel each other's slope: at phase 0.25 this is -0.5 - 0.5 =
        // -1, at 0.75 it is 1.
        case Waveform::square: return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
        default: return std::sin(kFullTurn * phase);
    }
}

float Frequency(const Oscillator& oscillator, float time, const Take& take) {
    const float written = oscillator.pitch ? oscillator.pitch.Geometric(time, take.length) : kConcertPitch;
    return written * take.tune * take.transpose;
}

void AddPartial(Samples& out, const Oscillator& oscillator, size_t index, Drift rough, const Take& take) {
    const float ratio = oscillator.partials.empty() ? 1 : oscillator.partials[index];
    const float rank = static_cast<float>(index);
    // Later partials start at random phases so that their peaks don't pile up at the start;
    // Fraction folds a negative draw into 0 to 1.
    float phase = index == 0 ? 0 : Fraction((*take.hiss)());
    float fmPhase = 0;
    for (size_t start = 0; start < out.size(); start += kControlBlock) {
        const float time = take.TimeOf(start);
        const float gain = std::pow(kPartialFalloff, rank) * std::exp(-oscillator.damping * rank * time);
        if (gain < kInaudible) return;
        const float vibrato = oscillator.vibrato.depth * std::sin(kFullTurn * oscillator.vibrato.rate * time);
        const float bend = std::exp2((vibrato + rough.At(time)) / 12);
        const float step = Frequency(oscillator, time, take) * ratio * bend / take.rate;
        // Skips the block instead of returning, since a falling pitch may bring the partial back
        // into range. At 44100 samples a second the limit is 19845 Hz.
        if (step > kHighestStep) continue;
        const float fmDepth = oscillator.fmIndex ? oscillator.fmIndex.Linear(time, take.length) / kFullTurn : 0;
        for (size_t i = start; i < std::min(start + kControlBlock, out.size()); ++i) {
            const float heard = fmDepth == 0 ? phase : Fraction(phase + fmDepth * std::sin(kFullTurn * fmPhase));
            out[i] += gain * Periodic(oscillator.wave, heard, step);
            phase = Fraction(phase + step);
            fmPhase = Fraction(fmPhase + step * oscillator.fmRatio);
        }
    }
}

/// Noise as a sum of leaky integrators: one gives brown, three at spread corners give pink.
struct Leak {
    float keep;
    float gain;
};

void Colour(Samples& white, std::initializer_list<Leak> leaks) {
    // A separate buffer is needed because each leak must read the untouched white noise.
    Samples coloured(white.size());
    for (const Leak& leak : leaks) {
        float state = 0;
        for (size_t i = 0; i < white.size(); ++i) coloured[i] += state = state * leak.keep + white[i] * leak.gain;
    }
    white = std::move(coloured);
}

void Crackle(Samples& out, const Oscillator& oscillator, const Take& take) {
    constexpr float kImpulse = 4;  // single samples are faint once filtered
    float chance = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (i % kControlBlock == 0) chance = Frequency(oscillator, take.TimeOf(i), take) / take.rate;
        if (std::abs((*take.hiss)()) >= chance) continue;
        const float strength = (*take.hiss)();
        // Squares the strength but keeps its sign, so weak impulses get weaker still: -0.5 gives 4
        // * -0.25 = -1.
        out[i] = kImpulse * strength * std::abs(strength);
    }
}

}  // namespace

Samples Oscillate(const Oscillator& oscillator, size_t count, const Take& take) {
    Samples out(count);
    switch (oscillator.wave) {
        case Waveform::white:
        case Waveform::pink:
        case Waveform::brown:
            // Passed by reference, because a copied generator would leave the shared one where it
            // was and later draws would repeat this noise.
            std::ranges::generate(out, std::ref(*take.hiss));
            if (oscillator.wave == Waveform::pink) Colour(out, {{0.997f, 0.035f}, {0.96f, 0.12f}, {0.55f, 0.42f}});
            if (oscillator.wave == Waveform::brown) Colour(out, {{0.99f, 0.14f}});
            break;
        case Waveform::crackle: Crackle(out, oscillator, take); break;
        default:
            // Each partial gets a copy of this one drift, so they all stray together and keep
            // their ratios.
            const Drift rough(oscillator.rough, take.hiss->Seed());
            for (size_t i = 0; i < std::max<size_t>(oscillator.partials.size(), 1); ++i) {
                AddPartial(out, oscillator, i, rough, take);
            }
    }
    return out;
}

}  // namespace korvane::bake
