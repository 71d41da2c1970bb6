#pragma once

#include <cstdint>

#include "platform/core/Random.h"

namespace korvane::bake {

/// Mixes a value into a seed, so that neighbouring values give unrelated seeds.
uint32_t MixSeed(uint32_t seed, uint32_t value);

/// Smooth noise from -1 to 1 with about one hump a unit. Each further octave adds detail of half the size.
float SmoothNoise(Vec3 point, uint32_t seed, int octaves = 1);
float SmoothNoise(Vec2 point, uint32_t seed, int octaves = 1);

/// The unit vector with that y, turned so that successive indices spread evenly round the y axis.
Vec3 SpiralDirection(int index, float y);

/// A throw of up to `reach` either way.
inline float Within(RandomStream& dice, float reach) { return (2 * dice.Value() - 1) * reach; }
inline Vec3 Within(RandomStream& dice, Vec3 reach) {
    return {Within(dice, reach.x), Within(dice, reach.y), Within(dice, reach.z)};
}

}  // namespace korvane::bake
