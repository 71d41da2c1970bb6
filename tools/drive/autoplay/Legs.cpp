/*
 * Walks a navigation path one step at a time. Towards expects a call on each frame of walking: it
 * plans again when the goal moves or the plan grows old, drops the corners it has reached and
 * returns a level direction to the next. Too little progress over about a second turns that
 * direction aside for a moment, with a jump. WalkingDistance uses the same search but keeps
 * nothing.
 */
#include "drive/autoplay/Legs.h"

#include "platform/core/Time.h"
#include "platform/navigation/Navigation.h"

namespace korvane::drive {
namespace {

constexpr float kReplanSeconds = 0.5f;
constexpr float kAtCorner = 0.45f;
constexpr float kAtEnd = 0.3f;
constexpr float kStuckSeconds = 1;
constexpr float kLeastProgress = 0.4f;
constexpr float kSidestepSeconds = 0.6f;

NavPath PathBetween(Vec3 feet, Vec3 goal) {
    constexpr float kSearchReach = 12;
    const NavPath direct = Navigation::CalculatePath(feet, goal);
    if (direct.IsValid()) return direct;
    // An end that is off the navigable ground can make the direct search fail, so both ends are
    // moved to a position found within 12 units, or left as they are if there is none.
    return Navigation::CalculatePath(Navigation::SamplePosition(feet, kSearchReach).value_or(feet),
                                     Navigation::SamplePosition(goal, kSearchReach).value_or(goal));
}

}  // namespace

std::optional<float> WalkingDistance(Vec3 feet, Vec3 goal, float slack) {
    const NavPath path = PathBetween(feet, goal);
    // A path that stops 1.5 short of the goal passes with a slack of 2, and its length is then
    // that of the part that can be walked.
    if (!path.IsValid() || (!path.IsComplete() && Distance(path.Corners().back(), goal) > slack)) return std::nullopt;
    return path.Length();
}

void Legs::Plan(Vec3 feet, Vec3 goal) {
    corners = PathBetween(feet, goal).Corners();
    // Towards reads the last corner without asking whether there is one, so the list must never be
    // left empty.
    if (corners.empty()) corners = {goal};
    // The next corner comes last, where it can be popped cheaply.
    std::ranges::reverse(corners);
    plannedFor = goal;
    plannedAt = Time::Now();
}

void Legs::NoticeIfStuck(Vec3 feet) {
    const float since = Time::Now() - lastChecked;
    if (since < kStuckSeconds) return;
    // A longer gap means that Towards was not called all the while. Standing still was then no
    // failure, so only the place and time are renewed.
    const bool walkedThroughout = since < 1.1f * kStuckSeconds;
    if (walkedThroughout && Distance(feet, lastPlace) < kLeastProgress) {
        sidestepUntil = Time::Now() + kSidestepSeconds;
        // Each sidestep goes to the other side from the one before, in case the first was blocked
        // too.
        side = -side;
    }
    lastPlace = feet;
    lastChecked = Time::Now();
}

std::optional<Legs::Step> Legs::Towards(Vec3 feet, Vec3 goal) {
    if (Distance(goal, plannedFor) > 1 || Time::Now() > plannedAt + kReplanSeconds) Plan(feet, goal);
    const auto wayTo = [&](Vec3 point) { return Horizontal(point - feet); };
    while (corners.size() > 1 && Length(wayTo(corners.back())) < kAtCorner) corners.pop_back();
    // The loop above keeps a corner only if it is at least 0.45 away or the last one, so this is
    // true only at the end of the path.
    if (Length(wayTo(corners.back())) < kAtEnd) return std::nullopt;

    NoticeIfStuck(feet);
    const Vec3 direction = Normalized(wayTo(corners.back()));
    if (Time::Now() >= sidestepUntil) return Step{direction};
    return Step{Euler(0, side * 75, 0) * direction, true};
}

}  // namespace korvane::drive
