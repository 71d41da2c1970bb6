#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace korvane {

/// The same seed gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    uint64_t Bits();
    /// In [0, 1).
    float Value();
    float Range(float low, float high);
    /// Excludes `high`; answers `low` when the range is empty.
    int Range(int low, int high);
    Vec2 InsideCircle();
    Vec3 InsideSphere();
    Vec3 OnSphere();

private:
    uint64_t state;
};

/// The game's own stream. What does not change the game (particles, a choice of sound) draws from `Decoration`.
namespace Random {

void Seed(uint64_t seed);
RandomStream& Game();
RandomStream& Decoration();

inline float Value() { return Game().Value(); }
inline float Range(float low, float high) { return Game().Range(low, high); }
inline int Range(int low, int high) { return Game().Range(low, high); }
inline Vec2 InsideCircle() { return Game().InsideCircle(); }
inline Vec3 InsideSphere() { return Game().InsideSphere(); }
inline Vec3 OnSphere() { return Game().OnSphere(); }

}  // namespace Random
}  // namespace korvane
