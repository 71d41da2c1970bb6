/*
 * Turns the colliders being watched into the list of polygons to close. Update reviews them, and
 * when one has changed noticeably it hands the map the joined, sorted list of what they close.
 */
#include "platform/navigation/detail/Obstacles.h"

#include <algorithm>

#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/detail/NavMap.h"

namespace korvane {

namespace {

constexpr float kNoticeableMove = 0.1f;
/// The outlines in the mesh are simplified, so a thin polygon at an obstacle's rim may lie just outside it.
constexpr float kOutlineError = 0.1f;

bool SamePlace(const std::optional<Bounds>& a, const std::optional<Bounds>& b) {
    if (!a || !b) return !a && !b;
    return Distance(a->min, b->min) < kNoticeableMove && Distance(a->max, b->max) < kNoticeableMove;
}

}  // namespace

void Obstacles::Watch(Collider& collider) {
    news = true;
    if (std::ranges::count(watched, Ref(collider), &Watched::collider) == 0) watched.push_back({collider});
}

void Obstacles::Update(NavMap& map, LayerMask layers) {
    news = false;
    bool changed = false;
    // The operator does not short-circuit, so a change in one obstacle does not keep the rest from
    // being reviewed.
    for (Watched& obstacle : watched) changed |= Review(obstacle, map, layers);
    // Comes after the review, in which a vanished collider still reports that its polygons are
    // free.
    std::erase_if(watched, [](const Watched& obstacle) { return !obstacle.collider; });
    if (!changed) return;

    std::vector<uint32_t> closed;
    for (const Watched& obstacle : watched) closed.insert(closed.end(), obstacle.closes.begin(), obstacle.closes.end());
    std::ranges::sort(closed);
    map.Close(std::move(closed));
}

void Obstacles::ForgetGround() {
    // Keeps the collider but drops its place and polygons, so the next map has it worked out
    // afresh.
    for (Watched& obstacle : watched) obstacle = {obstacle.collider};
    news = true;
}

bool Obstacles::Review(Watched& obstacle, const NavMap& map, LayerMask layers) {
    const Collider* collider = obstacle.collider.Get();
    const bool stands =
        collider && collider->IsLive() && !collider->isTrigger && layers.Has(collider->Object().Layer());
    std::optional<Bounds> standing = stands ? std::optional(collider->WorldBounds()) : std::nullopt;
    if (standing) standing = Bounds{map.ToMesh(standing->min), map.ToMesh(standing->max)};
    // Compared with the place last worked out, not last seen, so slow creeping adds up until it is
    // noticed.
    if (SamePlace(standing, obstacle.standing)) return false;

    obstacle.standing = standing;
    obstacle.closes.clear();
    if (!standing) return true;
    // Widened by the walker's size, since an obstacle also blocks middles that it does not touch.
    const Vec3 reach(NavWalker::kRadius, NavWalker::kHeight, NavWalker::kRadius);
    for (const NavPoint& middle : map.ClosableWithin({standing->min - reach, standing->max + reach})) {
        if (NavObstacle::LeavesNoRoom(*collider, map.ToWorld(middle.position), kOutlineError))
            obstacle.closes.push_back(middle.polygon);
    }
    return true;
}

}  // namespace korvane
