/*
 * Turns a 64-bit state into repeatable random numbers. Each draw goes through Bits, which advances
 * the state, so adding or reordering draws changes what follows in that stream. One seed starts
 * two separate streams, and drawing from one leaves the other's sequence alone.
 */
#include "platform/core/Random.h"

#include "platform/core/Global.h"

namespace korvane {
namespace {

Global<RandomStream> game;
Global<RandomStream> decoration;

}  // namespace

// SplitMix64: eight bytes of state, so a stream for each emitter or scattered plant costs nothing.
uint64_t RandomStream::Bits() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

// Keeps 24 bits, which a float holds exactly, so rounding can never reach 1.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

float RandomStream::Range(float low, float high) { return low + (high - low) * Value(); }

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // The width is taken in 64 bits because high - low may overflow an int.
    return static_cast<int>(low + static_cast<int64_t>(Bits() % static_cast<uint64_t>(int64_t{high} - low)));
}

Vec2 RandomStream::InsideCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // The square root spreads points evenly by area; without it they would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::InsideSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnSphere() {
    // Equal bands of height cover equal areas of a sphere, so a uniform height gives uniform
    // directions.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

void Random::Seed(uint64_t seed) {
    RandomStream seeds(seed);
    game = RandomStream(seeds.Bits());
    decoration = RandomStream(seeds.Bits());
}

RandomStream& Random::Game() { return game; }

RandomStream& Random::Decoration() { return decoration; }

}  // namespace korvane
