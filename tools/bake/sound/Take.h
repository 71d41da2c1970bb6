#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "bake/sound/SoundLayer.h"

namespace korvane::bake {

using Samples = std::vector<float>;

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
/// Sweeps and modulations are worked out once for so many samples.
constexpr size_t kControlBlock = 16;

/// White noise that is the same on every machine.
class Hiss {
public:
    explicit Hiss(uint32_t seed) : engine(seed) { engine.discard(3); }

    /// From -1 to 1.
    float operator()() { return static_cast<float>(engine()) * (2.0f / std::minstd_rand::max()) - 1; }
    uint32_t Seed() { return static_cast<uint32_t>(engine()) ^ 0x5bd1e995u; }

private:
    std::minstd_rand engine;
};

/// A smooth random line between minus and plus a wobble's depth. Ask for it in order of time.
class Drift {
public:
    Drift(Wobble wobble, uint32_t seed) : wobble(wobble), hiss(seed), from(hiss()), to(hiss()) {}

    float At(float time) {
        const float position = time * wobble.rate;
        for (; position >= start + 1; ++start) from = std::exchange(to, hiss());
        const float t = position - start;
        return wobble.depth * std::lerp(from, to, t * t * (3 - 2 * t));
    }

private:
    Wobble wobble;
    Hiss hiss;
    float from;
    float to;
    float start = 0;
};

/// The circumstances of one rendering of a layer. A layer's own times are `stretch` seconds each.
struct Take {
    float rate = 0;
    size_t channels = 1;
    float tune = 1;
    float stretch = 1;
    float transpose = 1;
    float length = 0;  ///< In the layer's own time, without its release.
    Hiss* hiss = nullptr;

    size_t Count(float time) const { return static_cast<size_t>(std::lround(std::max(time, 0.f) * stretch * rate)); }
    float TimeOf(size_t sample) const { return static_cast<float>(sample) / (rate * stretch); }
};

}  // namespace korvane::bake
