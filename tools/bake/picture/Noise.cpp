/*
 * Makes repeatable noise out of hashed grid cells. Scatter turns a cell and a seed into a number,
 * Waves and Cells build smooth and cellular patterns from it, and Clouds adds up layers of Waves.
 * Cells are wrapped before hashing, so the patterns repeat when `at` moves by 1 and tile without
 * seams.
 */
#include "bake/picture/Noise.h"

namespace korvane::bake::noise {
namespace {

float Wrapped(glm::ivec2 cell, glm::ivec2 cells, int seed) {
    // The remainder of a negative number is negative in C++, hence the second step: of 4 cells, -1
    // becomes 3.
    const glm::ivec2 inside = (cell % cells + cells) % cells;
    return Scatter(inside.x, inside.y, seed);
}

}  // namespace

float Scatter(int x, int y, int seed) {
    // Unsigned arithmetic wraps around on overflow, and negative inputs convert cleanly to it.
    uint32_t bits = x * 0x8DA6B343u + y * 0xD8163841u + seed * 0xCB1AB31Fu;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return ((bits ^ bits >> 15) >> 8) / float{1 << 24};
}

float Waves(Vec2 at, glm::ivec2 cells, int seed) {
    const Vec2 place = at * Vec2(cells);
    const glm::ivec2 cell = glm::floor(place);
    const Vec2 within = place - Vec2(cell);
    const auto slope = [&](int x, int y) {
        const glm::ivec2 corner = cell + glm::ivec2(x, y);
        const Vec2 gradient{Wrapped(corner, cells, seed) - 0.5f, Wrapped(corner, cells, seed + 101) - 0.5f};
        return glm::dot(gradient, within - Vec2(x, y));
    };
    // This curve is flat at 0 and 1, so neighbouring cells meet without a crease.
    const Vec2 ease = within * within * within * (within * (within * 6.f - 15.f) + 10.f);
    return 4 * Lerp(Lerp(slope(0, 0), slope(1, 0), ease.x), Lerp(slope(0, 1), slope(1, 1), ease.x), ease.y);
}

float Clouds(Vec2 at, glm::ivec2 cells, int octaves, int seed) {
    float sum = 0, strength = 0.7f;
    // Cells double in whole steps, so each layer still repeats over 1. Strengths run 0.7, 0.385,
    // 0.21 and so on; the shift in the loop keeps the grids of the layers from lining up.
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, strength *= 0.55f) {
        sum += strength * Waves(at + 0.137f * octave, cells, seed + octave);
    }
    return sum;
}

Cell Cells(Vec2 at, glm::ivec2 cells, int seed) {
    const Vec2 place = at * Vec2(cells);
    Cell nearest{};
    float first = kInfinity, second = kInfinity;
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 cell = glm::ivec2(glm::floor(place)) + glm::ivec2(i % 3 - 1, i / 3 - 1);
        const Vec2 offset = place - Vec2(cell) - Vec2(Wrapped(cell, cells, seed), Wrapped(cell, cells, seed + 1));
        const float distance = Length(offset);
        // Must come before `first` is updated: a new nearest point pushes the old one into second
        // place.
        second = std::min(second, std::max(distance, first));
        if (distance < first) nearest = {offset, 0, Wrapped(cell, cells, seed + 2)};
        first = std::min(first, distance);
    }
    // Zero where two points are equally near, which is the border between their cells.
    nearest.edge = (second - first) / 2;
    return nearest;
}

// Also runs downwards: from 1 to 0.7 it gives 0 at 1 and 1 at 0.7. The two ends must differ, as
// their difference is the divisor.
float Ramp(float from, float to, float value) {
    const float share = Clamp01((value - from) / (to - from));
    return share * share * (3 - 2 * share);
}

}  // namespace korvane::bake::noise
