/*
 * Shapes one channel of samples in place: filters, envelope, saturation, echo and reverb. The
 * filters and effects run sample by sample through small objects that remember the past, so each
 * channel and each pass needs a fresh one. Moving filter frequencies and gains are worked out once
 * per control block, and the gain is ramped in between. Echo and reverb lengthen the buffer, and
 * by different amounts for each channel, so callers can't assume equal lengths afterwards.
 */
#include "bake/sound/SoundShaping.h"

#include <array>
#include <numeric>

namespace korvane::bake {
namespace {

// 60 dB is a factor of 1000 in amplitude, and the natural logarithm of 1000 is 6.908.
constexpr float kSixtyDecibels = 6.908f;  // in nepers
// Fed into everything that recirculates, because decaying state would otherwise sink into denormal
// numbers, which many processors handle very slowly.
constexpr float kAboveDenormals = 1e-18f;
constexpr float kLowestReverberating = 140;  // Hz: bass in a reverb is only mud
constexpr float kShortestFade = 0.002f;

/// A state-variable filter, which stays stable while its frequency moves.
class Resonator {
public:
    struct Output {
        float lowpass;
        float bandpass;
        float highpass;
    };

    // Leaves the filter's memory alone, so it can be called in the middle of a sound. The clamp
    // keeps the tangent away from half a cycle per sample, where it goes to infinity; q must be
    // above 0.
    void Tune(float cyclesPerSample, float q) {
        warp = std::tan(kFullTurn / 2 * std::clamp(cyclesPerSample, 0.0002f, 0.47f));
        loss = 1 / q;
        scale = 1 / (1 + warp * (warp + loss));
    }

    Output operator()(float in) {
        // The highpass depends on the band and low outputs of this same sample. Multiplying by
        // scale solves that loop exactly, instead of using the previous sample's outputs.
        const float high = (in + kAboveDenormals - (loss + warp) * first - second) * scale;
        const float band = first + warp * high;
        const float low = second + warp * band;
        first = band + warp * high;
        second = low + warp * band;
        // The band is multiplied by loss so that its gain at the centre is 1 whatever q is.
        return {low, band * loss, high};
    }

private:
    float warp = 0, loss = 1, scale = 1;
    float first = 0, second = 0;
};

using FilterKind = float Resonator::Output::*;

// Keeps the one output that kind points to. The drift comes by value, so every filter of a layer
// starts from the same state and they sway together. Sway is in octaves: 1 doubles the frequency
// and -1 halves it.
void Filter(Samples& samples, FilterKind kind, const Sweep& frequency, float q, Drift sway, const Take& take) {
    if (!frequency) return;
    Resonator resonator;
    for (size_t i = 0; i < samples.size(); ++i) {
        // True for the first sample, so the resonator is tuned before it is used.
        if (i % kControlBlock == 0) {
            const float time = take.TimeOf(i);
            const float hertz = frequency.Geometric(time, take.length) * take.tune * std::exp2(sway.At(time));
            resonator.Tune(hertz / take.rate, q);
        }
        samples[i] = resonator(samples[i]).*kind;
    }
}

// Multiplies independent factors, each of which is skipped when its setting is off. With no attack
// the first test fails at time 0, so nothing is divided by zero.
float Envelope(const Loudness& loudness, float time, float length) {
    float gain = time < loudness.attack ? time / loudness.attack : 1;
    // Decay starts when the attack ends. With a decay of 2 seconds, 1 second later the gain is
    // exp(-3.454), about 0.032 or -30 dB.
    if (loudness.decay > 0) gain *= std::exp(-kSixtyDecibels * std::max(time - loudness.attack, 0.f) / loudness.decay);
    if (loudness.release > 0 && time > length)
        gain *= std::pow(std::max(1 - (time - length) / loudness.release, 0.f), 2.f);
    if (loudness.shape) gain *= loudness.shape.Linear(time, length);
    if (const Wobble tremolo = loudness.tremolo; tremolo.rate > 0) {
        // A depth of 0.4 moves the gain between 0.6 and 1, starting at the low end.
        gain *= 1 - tremolo.depth * (0.5f + 0.5f * std::cos(kFullTurn * tremolo.rate * time));
    }
    if (const Wobble chop = loudness.chop; chop.rate > 0)
        gain *= std::exp(-chop.depth * std::fmod(time * chop.rate, 1.f));
    return gain;
}

// A ring buffer whose cursor marks the oldest sample, which is also the next to be overwritten.
// Oldest must therefore be read before Push. It holds at least one sample, so the cursor is always
// valid.
class DelayLine {
public:
    explicit DelayLine(float count = 1) : past(std::max<size_t>(static_cast<size_t>(count), 1)) {}

    float Oldest() const { return past[cursor]; }
    void Push(float sample) {
        past[cursor] = sample + kAboveDenormals;
        if (++cursor == past.size()) cursor = 0;
    }
    /// Smears a sample in time without colouring it.
    float Diffuse(float sample) {
        constexpr float kFeedback = 0.62f;
        const float delayed = Oldest();
        const float fed = sample + kFeedback * delayed;
        Push(fed);
        return delayed - kFeedback * fed;
    }

private:
    Samples past;
    size_t cursor = 0;
};

float Smoothing(float hertz, float rate) { return 1 - std::exp(-kFullTurn * hertz / rate); }

/// A feedback delay network: eight lines that each feed all the others.
class Room {
public:
    Room(const ReverbEffect& reverb, float size, const Take& take) : smoothing(Smoothing(reverb.tone, take.rate)) {
        // The lengths are unequal so that the echoes don't fall together and ring at one pitch.
        constexpr float kLineSeconds[kLines] = {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0619f, 0.0713f, 0.0797f};
        for (const float seconds : {0.0047f, 0.0036f, 0.0127f, 0.0093f})
            diffusers.emplace_back(seconds * size * take.rate);
        for (size_t i = 0; i < kLines; ++i) {
            lines[i] = DelayLine(kLineSeconds[i] * size * take.rate);
            // Longer lines lose more in each pass, so all of them fall by 60 dB in the same time.
            // With size and stretch 1 and a time of 2 seconds, the first line keeps exp(-6.908 *
            // 0.0297 / 2), about 0.90.
            keep[i] = std::exp(-kSixtyDecibels * kLineSeconds[i] * size / (reverb.time * take.stretch));
        }
    }

    float operator()(float in) {
        for (DelayLine& diffuser : diffusers) in = diffuser.Diffuse(in);
        float out = 0;
        for (size_t i = 0; i < kLines; ++i) {
            // All lines are read here before any is written below, since each write needs the
            // damped values of the whole set.
            damped[i] += smoothing * (lines[i].Oldest() * keep[i] - damped[i]);
            out += i % 2 ? damped[i] : -damped[i];
        }
        // Subtracting a quarter of the sum from each of the eight values mixes them without
        // changing their total energy, so only the losses above decide how long the room rings.
        const float reflected = std::reduce(damped.begin(), damped.end()) * 2 / kLines;
        for (size_t i = 0; i < kLines; ++i) lines[i].Push(in + damped[(i + 3) % kLines] - reflected);
        return out * 0.35f;
    }

private:
    static constexpr size_t kLines = 8;
    float smoothing;
    std::vector<DelayLine> diffusers;
    std::array<DelayLine, kLines> lines;
    std::array<float, kLines> keep{};
    std::array<float, kLines> damped{};
};

// The second channel's room is 8.3% larger, so its reflections arrive at other times.
float ChannelSpread(size_t channel) { return 1 + 0.083f * static_cast<float>(channel); }

}  // namespace

void ApplyFiltering(Samples& samples, const Filtering& filtering, const Take& take) {
    constexpr float kFormantFalloff = 0.6f;
    const Drift sway(filtering.sway, take.hiss->Seed());
    Filter(samples, &Resonator::Output::highpass, filtering.highpass, Filtering{}.q, sway, take);
    Filter(samples, &Resonator::Output::bandpass, filtering.bandpass, filtering.q, sway, take);
    // The layer's q belongs to the bandpass or formants if there are any. Only without them does
    // it make the lowpass resonate.
    const bool resonant = !filtering.bandpass && filtering.formants.empty();
    Filter(samples, &Resonator::Output::lowpass, filtering.lowpass, resonant ? filtering.q : Filtering{}.q, sway, take);
    if (filtering.formants.empty()) return;

    // Formants run side by side on the same input, with gains of 1, 0.6, 0.36 and so on. Run one
    // after another, they would leave only what they have in common.
    Samples sum(samples.size());
    float gain = 1;
    for (const Sweep& formant : filtering.formants) {
        Samples band = samples;
        Filter(band, &Resonator::Output::bandpass, formant, filtering.q, sway, take);
        for (size_t i = 0; i < sum.size(); ++i) sum[i] += gain * band[i];
        gain *= kFormantFalloff;
    }
    samples = std::move(sum);
}

void ApplyLoudness(Samples& samples, const Loudness& loudness, const Take& take) {
    Drift wander(loudness.wander, take.hiss->Seed());
    const auto gainAt = [&](size_t sample) {
        const float time = take.TimeOf(sample);
        return Envelope(loudness, time, take.length) * std::max(1 + wander.At(time), 0.f);
    };
    float gain = gainAt(0);
    for (size_t start = 0; start < samples.size(); start += kControlBlock) {
        // The gain is computed at the block's edges and moves in equal steps between them, as a
        // jump at each block would be heard as a buzz.
        const float step = (gainAt(start + kControlBlock) - gain) / kControlBlock;
        for (size_t i = start; i < std::min(start + kControlBlock, samples.size()); ++i, gain += step)
            samples[i] *= gain;
    }
    // Brings the last sample to exactly 0, so that a layer cut off at its length doesn't click.
    // The bound keeps the index valid in a very short buffer.
    const size_t fade = std::min(static_cast<size_t>(kShortestFade * take.rate), samples.size());
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void ApplyDrive(Samples& samples, float drive) {
    if (drive <= 0) return;
    const float peak = Peak(samples);
    if (peak == 0) return;
    // The peak comes out unchanged because both factors contain it. With a drive of 2 and a peak
    // of 0.5, a sample of 0.25 becomes tanh(1) * 0.5 / tanh(2), about 0.395.
    const float in = drive / peak;
    const float out = peak / std::tanh(drive);
    for (float& sample : samples) sample = std::tanh(sample * in) * out;
}

void ApplyEcho(Samples& samples, const EchoEffect& echo, size_t channel, const Take& take) {
    if (echo.delay <= 0) return;
    // The number of delays until the echo has fallen by 60 dB. A feedback of 0.3 gives 1 + 6.908 /
    // 1.204, about 6.7. The lower bound avoids the logarithm of 0.
    const float repeats = 1 + kSixtyDecibels / -std::log(std::max(echo.feedback, 0.001f));
    // The second channel repeats a third later, 0.4 seconds for a delay of 0.3, which throws the
    // echoes from side to side.
    const float delay = echo.delay * (channel == 0 ? 1 : 4.f / 3);
    samples.resize(samples.size() + take.Count(delay * repeats));
    DelayLine line(static_cast<float>(take.Count(delay)));
    const float smoothing = Smoothing(echo.tone, take.rate);
    float returned = 0;
    for (float& sample : samples) {
        // The lowpass sits inside the loop, so each repeat is duller than the one before.
        returned += smoothing * (line.Oldest() - returned);
        line.Push(sample + returned * echo.feedback);
        sample += returned * echo.mix;
    }
}

void ApplyReverb(Samples& samples, const ReverbEffect& reverb, size_t channel, const Take& take) {
    if (reverb.time <= 0) return;
    samples.resize(samples.size() + take.Count(reverb.time));
    Room room(reverb, reverb.size * ChannelSpread(channel), take);
    Resonator send;
    send.Tune(kLowestReverberating / take.rate, Filtering{}.q);
    // Only what goes into the room loses its bass; the direct sound stays whole.
    for (float& sample : samples) sample += reverb.mix * room(send(sample).highpass);
}

void RemoveRumble(Samples& samples, float rate) {
    constexpr float kLowestHeard = 28;
    Resonator resonator;
    resonator.Tune(kLowestHeard / rate, Filtering{}.q);
    for (float& sample : samples) sample = resonator(sample).highpass;
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace korvane::bake
