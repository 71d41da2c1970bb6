/*
 * Looks up an ease by its name and maps a share of the time between two keys to a share of the way
 * between their values, which may pass 1 before the end.
 */
#include "bake/animation/Ease.h"

namespace korvane::bake {
namespace {

constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"smooth", Ease::Smooth},   {"linear", Ease::Linear}, {"in", Ease::In},
    {"out", Ease::Out},         {"back", Ease::Back},     {"bounce", Ease::Bounce},
    {"elastic", Ease::Elastic}, {"step", Ease::Step},     {"spline", Ease::Spline}};

/// A fall, then three hops, each half as long as the one before.
float Bounce(float share) {
    // The fall and the three hops last 1 + 1 + 0.5 + 0.25 = 2.75.
    constexpr float kFalls = 2.75f;
    const float time = share * kFalls;
    if (time < 1) return time * time;
    float start = 1, length = 1;
    while (time > start + length) start += length, length /= 2;
    // A parabola that touches 1 at both ends of the hop: halfway through the first, at time 1.5,
    // it gives 0.75.
    return 1 - (time - start) * (start + length - time);
}

}  // namespace

Ease ReadEase(const Node& name, Ease fallback) {
    if (!name) return fallback;
    for (const auto& [known, ease] : kEases) {
        if (name.Text() == known) return ease;
    }
    name.Fail("there is no ease \"{}\"", name.Text());
}

float Eased(Ease ease, float share) {
    constexpr float kOvershoot = 1.7f;
    constexpr float kSwings = 3, kSwingDecay = 10;
    // Ends each ease exactly at 1: Step would stay at 0, and Elastic would still be off by about a
    // thousandth.
    if (share >= 1) return 1;
    const float left = 1 - share;
    switch (ease) {
        case Ease::Linear: return share;
        case Ease::In: return share * share;
        case Ease::Out: return 1 - left * left;
        // Goes past the goal and comes back: a share of 0.5 gives 1.0875.
        case Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case Ease::Bounce: return Bounce(share);
        case Ease::Elastic: return 1 - std::exp2(-kSwingDecay * share) * std::cos(share * kSwings * 2 * kPi);
        case Ease::Step: return 0;
        // Spline has no curve of its own here and gets the smooth one.
        case Ease::Smooth:
        case Ease::Spline: break;
    }
    return SmoothStep(0, 1, share);
}

}  // namespace korvane::bake
