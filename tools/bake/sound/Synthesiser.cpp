/*
 * Renders a sound design into interleaved 16-bit samples. Synthesise goes through RenderLoop or
 * RenderOnce, and from there StrikeInto and RenderLayer call each other down the tree of layers. A
 * Take carries what a layer inherits and is passed by copy, so a layer's changes reach its
 * children but not its siblings. The hiss is the exception: all takes point to the same one, so
 * changing the order of rendering changes the noise in every later layer.
 */
#include "bake/sound/Synthesiser.h"

#include <map>

#include "bake/sound/Oscillators.h"
#include "bake/sound/SoundShaping.h"

namespace korvane::bake {
namespace {

/// One entry for mono, two for stereo. They may differ in length.
using Channels = std::vector<Samples>;

constexpr float kLoopOverlap = 0.25f;
constexpr float kSilence = 0.0015f;  // of the peak: a tail is cut where it stays below this
constexpr float kNothing = 1e-9f;
constexpr float kCutFade = 0.02f;

Channels RenderLayer(const SoundLayer& layer, Take take);

void MixInto(Channels& mix, const Channels& source, size_t offset, float gain, float pan) {
    // Pan runs over a quarter turn, which keeps the total power constant. In the middle both sides
    // get 0.707 * 1.414 = 1; at -1 the left gets 1.414 and the right 0. Mono ignores pan.
    const float angle = (std::clamp(pan, -1.f, 1.f) + 1) * kFullTurn / 8;
    const float sides[] = {std::cos(angle), std::sin(angle)};
    for (size_t channel = 0; channel < mix.size(); ++channel) {
        // An oscillator layer renders a single channel, which the remainder sends to both sides.
        const Samples& from = source[channel % source.size()];
        const float level = mix.size() == 1 ? gain : gain * sides[channel] * std::numbers::sqrt2_v<float>;
        Samples& to = mix[channel];
        to.resize(std::max(to.size(), offset + from.size()));
        for (size_t i = 0; i < from.size(); ++i) to[offset + i] += level * from[i];
    }
}

/// Notes that recur are rendered once; other strikes each get noise of their own.
void StrikeInto(Channels& mix, const SoundLayer& layer, const Take& parent) {
    std::map<std::pair<float, float>, Channels> notes;
    Hiss& hiss = *parent.hiss;
    for (const Strike& strike : layer.strikes) {
        Take take = parent;
        take.transpose *= strike.transpose;
        take.tune *= std::exp2(layer.jitter.tune * hiss() / 12);
        if (strike.held > 0) take.length = strike.held;
        // Keyed by pitch and length. A note that recurs reuses its first rendering, with the tune
        // that was drawn for it; time, gain and pan still vary with each strike.
        Channels& rendered = notes[{strike.transpose, strike.held}];
        if (rendered.empty() || strike.held == 0) rendered = RenderLayer(layer, take);
        const size_t offset = parent.Count(strike.time + layer.jitter.time * hiss());
        const float gain = layer.gain * strike.gain * (1 + layer.jitter.gain * hiss());
        MixInto(mix, rendered, offset, gain, layer.pan + layer.jitter.pan * hiss());
    }
}

Take Enter(const SoundLayer& layer, Take take) {
    const Loudness& loudness = layer.loudness;
    take.tune *= layer.tune;
    take.stretch *= layer.stretch;
    // The inherited length is in the parent's time. With a stretch of 2, a parent's 4 seconds
    // become 2 here, which last 4 again once stretched.
    take.length /= layer.stretch;
    // The later assignment wins: a layer's own length overrides its decay, and either overrides
    // what it inherited.
    if (loudness.decay > 0) take.length = loudness.attack + loudness.decay;
    if (layer.length > 0) take.length = layer.length;
    return take;
}

void Shape(Channels& channels, const SoundLayer& layer, const Take& take) {
    for (Samples& samples : channels) {
        ApplyFiltering(samples, layer.filtering, take);
        ApplyLoudness(samples, layer.loudness, take);
        // Comes last because it scales itself to the peak that filters and envelope have left.
        ApplyDrive(samples, layer.drive);
    }
}

/// So that a layer's gain is its peak, however much its filters took away.
void Normalise(Samples& samples) {
    const float peak = Peak(samples);
    // A silent layer stays silent instead of being divided by next to nothing.
    if (peak < kNothing) return;
    for (float& sample : samples) sample /= peak;
}

void AddSpace(Channels& channels, const SoundLayer& layer, const Take& take) {
    for (size_t channel = 0; channel < channels.size(); ++channel) {
        ApplyEcho(channels[channel], layer.echo, channel, take);
        ApplyReverb(channels[channel], layer.reverb, channel, take);
    }
}

Channels RenderLayer(const SoundLayer& layer, Take take) {
    take = Enter(layer, take);
    Channels channels(take.channels);
    if (layer.oscillator)
        channels = {Oscillate(*layer.oscillator, take.Count(take.length + layer.loudness.release), take)};
    for (const SoundLayer& inner : layer.layers) StrikeInto(channels, inner, take);
    Shape(channels, layer, take);
    // Done before the echo and reverb, so these come on top of a peak of 1. A mix isn't
    // normalised, since its level follows from the gains of its layers.
    if (layer.oscillator) Normalise(channels[0]);
    AddSpace(channels, layer, take);
    return channels;
}

/// A layer that neither ends nor repeats by itself: a wind, a hum.
bool IsSteady(const SoundLayer& layer) {
    // A length, a decay, a held note or several strikes would each give the layer a shape in time
    // that blending its end into its start would smear.
    if (layer.length > 0 || layer.loudness.decay > 0) return false;
    if (layer.strikes.size() != 1 || layer.strikes[0].held > 0) return false;
    return std::ranges::all_of(layer.layers, IsSteady);
}

/// Fades what follows `count` into the start. The gains allow for how alike the two are, so that neither a tone
/// swells nor a noise dips at the seam.
void BlendSeam(Samples& samples, size_t count, size_t overlap) {
    samples.resize(count + overlap);
    float product = 0, energy = 1e-12f;
    for (size_t i = 0; i < overlap; ++i) {
        product += samples[i] * samples[count + i];
        energy += (samples[i] * samples[i] + samples[count + i] * samples[count + i]) / 2;
    }
    // Runs from 0 for unrelated signals to 1 for identical ones. Opposed signals count as 0, since
    // a negative value could bring the power below close to zero.
    const float likeness = std::max(product / energy, 0.f);
    for (size_t i = 0; i < overlap; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(overlap), out = 1 - in;
        const float power = in * in + out * out + 2 * likeness * in * out;
        // The first sample becomes the one that would have followed the loop's end, so the seam is
        // continuous. Halfway, identical signals are divided by 1 and unrelated ones by 0.707.
        samples[i] = (in * samples[i] + out * samples[count + i]) / std::sqrt(power);
    }
    samples.resize(count);
}

void WrapTail(Samples& samples, size_t count) {
    // A tail longer than the loop goes round several times: with a count of 100, samples 105 and
    // 205 both land on 5.
    for (size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
    samples.resize(count);
}

Channels RenderLoop(const SoundLayer& mix, Take take) {
    take = Enter(mix, take);
    const size_t count = take.Count(take.length);
    const float overlap = std::min(kLoopOverlap, take.length);
    Take longer = take;
    longer.length += overlap;
    Channels channels(take.channels);
    for (const SoundLayer& layer : mix.layers) {
        if (!IsSteady(layer)) {
            StrikeInto(channels, layer, take);
            continue;
        }
        Channels bed(take.channels);
        StrikeInto(bed, layer, longer);
        for (Samples& samples : bed) BlendSeam(samples, count, take.Count(overlap));
        // The strike has already applied the layer's gain and pan, so the bed goes in unchanged.
        MixInto(channels, bed, 0, 1, 0);
    }
    AddSpace(channels, mix, take);
    for (Samples& samples : channels) {
        samples.resize(samples.size() + take.Count(overlap));  // room for the filters to ring out
        ApplyFiltering(samples, mix.filtering, take);
        RemoveRumble(samples, take.rate);
        WrapTail(samples, count);
        // Filtering is linear, so its ringing could be wrapped and added. Saturation isn't, so it
        // has to wait for the complete sum.
        ApplyDrive(samples, mix.drive);
    }
    return channels;
}

// With one channel, front and back are the same; with two, they are both of them.
float PeakOfAll(const Channels& channels) { return std::max(Peak(channels.front()), Peak(channels.back())); }

/// Ends where the tail has died away, and at the mix's length if it has one.
Channels RenderOnce(const SoundLayer& mix, const Take& take) {
    Channels channels = RenderLayer(mix, take);
    for (Samples& samples : channels) RemoveRumble(samples, take.rate);
    const float floor = PeakOfAll(channels) * kSilence;
    size_t count = 0;
    for (const Samples& samples : channels) {
        const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > floor; });
        // The distance from the start to just past the last audible sample. The channel that rings
        // longer decides for both.
        count = std::max(count, static_cast<size_t>(samples.rend() - last));
    }
    // Enter is repeated to get the mix's own stretch, since RenderLayer changed only its copy of
    // the take.
    if (mix.length > 0) count = std::min(count, Enter(mix, take).Count(mix.length));
    // At most a quarter of the sound, so a very short one keeps its front.
    const size_t fade = std::min(take.Count(kCutFade), count / 4);
    for (Samples& samples : channels) {
        // Also gives both channels the same length, which the interleaving relies on.
        samples.resize(count);
        for (size_t i = 0; i < fade; ++i) samples[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return channels;
}

}  // namespace

std::vector<int16_t> Synthesise(const SoundDesign& design, uint32_t seed) {
    Hiss hiss(seed);
    Take take{.rate = static_cast<float>(design.rate), .channels = static_cast<size_t>(design.channels), .hiss = &hiss};
    // The outermost mix isn't struck by a parent, so its random tuning is drawn here.
    take.tune = std::exp2(design.mix.jitter.tune * hiss() / 12);
    const Channels channels = design.loop ? RenderLoop(design.mix, take) : RenderOnce(design.mix, take);
    const float peak = PeakOfAll(channels);
    // The negated test also catches NaN. BakeSound reports an empty result as an error.
    if (!(peak > kNothing)) return {};

    // At -3 dB the loudest sample lands on 32767 * 0.708, about 23197. Levels above 0 are refused
    // on reading, so the result fits 16 bits.
    const float scale = INT16_MAX * std::pow(10.f, design.peakDecibels / 20) / peak;
    std::vector<int16_t> interleaved;
    interleaved.reserve(channels.size() * channels[0].size());
    for (size_t i = 0; i < channels[0].size(); ++i) {
        for (const Samples& samples : channels)
            interleaved.push_back(static_cast<int16_t>(std::lround(samples[i] * scale)));
    }
    return interleaved;
}

}  // namespace korvane::bake
