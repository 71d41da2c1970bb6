/*
 * Makes repeatable noise from a hash of lattice corners. Plane blends the four corners of a cell,
 * the Octave overloads find the cell and smooth the blend, and Octaves adds finer layers under
 * seeds of their own. Nothing is stored, so the same point and seed give the same value in any
 * order of calls.
 */
#include "bake/geometry/Noise.h"

namespace korvane::bake {
namespace {

float Plane(glm::ivec2 cell, Vec2 blend, uint32_t seed) {
    const auto corner = [&](int x, int y) {
        const uint32_t mixed = MixSeed(seed + static_cast<uint32_t>(cell.y + y) * 0x632be5abu, cell.x + x);
        // The upper 24 bits fit a float exactly; dividing by 2^23 and taking off 1 gives -1 to
        // just under 1.
        return static_cast<float>(mixed >> 8) / (1 << 23) - 1;
    };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), blend.x), glm::mix(corner(0, 1), corner(1, 1), blend.x),
                    blend.y);
}

float Octave(Vec2 point, uint32_t seed) {
    // Floor, unlike a cast, keeps cells even below zero: -0.25 lies in cell -1 at 0.75.
    const Vec2 cell = glm::floor(point);
    return Plane(cell, glm::smoothstep(0.f, 1.f, point - cell), seed);
}

float Octave(Vec3 point, uint32_t seed) {
    const float layer = std::floor(point.z);
    const int index = static_cast<int>(layer);
    // Blends two flat layers. The next unit of z starts with the upper one, so there is no seam.
    return glm::mix(Octave(Vec2(point), MixSeed(seed, index)), Octave(Vec2(point), MixSeed(seed, index + 1)),
                    glm::smoothstep(0.f, 1.f, point.z - layer));
}

template <typename Point>
float Octaves(Point point, uint32_t seed, int octaves) {
    constexpr float kOffGrid = 0.37f;  // keeps the octaves' lattices from lining up
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * Octave(point, MixSeed(seed, octave));
        total += weight;
        weight /= 2;
        point = point * 2.f + kOffGrid;
    }
    // Three octaves weigh 1, 0.5 and 0.25, so the sum is divided by 1.75 to stay in range. At
    // least one octave is needed, or this is 0 / 0.
    return sum / total;
}

}  // namespace

uint32_t MixSeed(uint32_t seed, uint32_t value) {
    uint32_t bits = seed * 0x9e3779b1u + value * 0x85ebca77u + 0x165667b1u;
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return bits ^ (bits >> 16);
}

Vec3 SpiralDirection(int index, float y) {
    constexpr float kGoldenAngle = 2.39996323f;
    // Needs y within -1 to 1, or the root is NaN.
    const float angle = kGoldenAngle * static_cast<float>(index), radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

float SmoothNoise(Vec3 point, uint32_t seed, int octaves) { return Octaves(point, seed, octaves); }
float SmoothNoise(Vec2 point, uint32_t seed, int octaves) { return Octaves(point, seed, octaves); }

}  // namespace korvane::bake
