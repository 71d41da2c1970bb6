/*
 * Moves an upright capsule through the colliders around it, stride by stride, and works out
 * whether it ends on ground. For each stride `Gather` collects the nearby convex pieces, `Advance`
 * goes sideways and is pushed clear by `PushOut`, and then the capsule either rises or goes
 * through `Descend`, which looks for ground. The strides share `center`, `grounded` and `pieces`.
 * Position changes must go through `Shift`, because it also keeps the clearances in `pieces` true.
 * `brushes` grows over the whole move and is not cleared between strides.
 */
#include "platform/physics/simulation/Mover.h"

#include <algorithm>
#include <limits>

#include "platform/physics/simulation/PhysicsWorld.h"
#include "platform/physics/simulation/Solid.h"

namespace korvane {

namespace {

// Overlap up to this depth counts as free, so resting contact does not set off a push.
constexpr float kSlop = 2e-3f;
constexpr int kMostPushes = 8;
// Motion beyond this many strides is dropped, not squeezed into longer ones: with a radius of 0.5,
// a move ends after 64 units.
constexpr int kMostStrides = 256;
/// How far something that moves may shove the capsule in a stride: too little to force it through a wall.
constexpr float kMostShove = 0.04f;
/// Ground this much further down than a steep face still carries the capsule.
constexpr float kGroundPreference = 0.02f;
// A contact whose normal points up less than this is a wall, not the edge of a step.
constexpr float kLeastStepNormal = 0.1f;
constexpr float kLeastWallNormal = 0.2f;
/// A step's tread is felt for this far behind its edge, from this far above it to this far below.
constexpr float kTreadDepth = 0.03f;
constexpr float kTreadAbove = 0.15f;
constexpr float kTreadBelow = 0.04f;

const btVector3 kUpward(0, 1, 0);

btVector3 Level(const btVector3& v) { return {v.x(), 0, v.z()}; }

}  // namespace

// `halfLength` runs from the middle to the centre of either round end: a height of 2 and a radius
// of 0.5 give 0.5.
Mover::Mover(const Solid& own, const btVector3& center, const Gait& gait, bool grounded)
    : own(own),
      center(center),
      radius(own.Shape().Form().radius),
      halfLength(own.Shape().Form().height / 2 - radius),
      stepHeight(gait.stepHeight),
      flatEnough(std::cos(Radians(gait.slopeLimit))),
      grounded(grounded) {}

// With a radius of 0.5, a motion of 1.1 is split by ceil(1.1 / 0.25) into 5 strides of 0.22. No
// motion still makes one stride, so `grounded` is found afresh for a capsule that stands still.
void Mover::Move(const btVector3& motion) {
    const float longestStride = radius / 2;
    const float strides = std::max(1.f, std::ceil(motion.length() / longestStride));
    const btVector3 stride = motion / strides;
    for (int taken = 0; taken < std::min<float>(strides, kMostStrides); ++taken) {
        Gather(stride);
        Advance(Level(stride), Heading::Sideways);
        if (stride.y() > 0) {
            grounded = false;
            Advance(kUpward * stride.y(), Heading::Vertical);
        } else {
            Descend(-stride.y(), grounded ? stepHeight : 0);
        }
    }
}

void Mover::Gather(const btVector3& stride) {
    // The box has room for the shove as well as the stride, since a piece left out here cannot
    // stop the capsule until the next `Gather`.
    const float sideways = Level(stride).length() + kMostShove;
    const Aabb around = Capsule().Box().Grown({sideways, std::abs(stride.y()) + stepHeight, sideways});
    PhysicsWorld& world = PhysicsWorld::Get();
    pieces.clear();
    for (Solid* solid : world.solids.Within(around, world.layers.MetBy(own.Layer()))) {
        if (solid->IsTrigger() || !own.Meets(*solid)) continue;
        // New pieces start with a clearance of -1, which stands for unmeasured and makes `PushOut`
        // measure them the first time.
        solid->Shape().ForEachPiece(around, {0, 0, 0}, [&](const Convex& piece) { pieces.push_back({solid, piece}); });
    }
}

// A stride into a gap that is too tight is taken back, unless the capsule was worse off before it.
void Mover::Advance(const btVector3& offset, Heading heading) {
    const btVector3 start = center;
    Shift(offset);
    if (PushOut(heading, offset.length())) return;
    const btVector3 end = center;
    const float depthAtEnd = DepthInScenery();
    Shift(start - center);
    // Going back helps only if the start was no deeper in scenery. Otherwise the capsule keeps the
    // end it reached, so one that began stuck can work its way out over several strides.
    if (DepthInScenery() > depthAtEnd) Shift(end - center);
}

// `fall` is the distance it must go down; `cling` is how much further it may go to stay on ground
// that drops away, as on stairs or a downward slope. `nearest` follows hits of any kind, `ground`
// only those that can be stood on.
void Mover::Descend(float fall, float cling) {
    const float reach = fall + cling + kSlop;
    float nearest = std::numeric_limits<float>::infinity();
    std::optional<SolidImpact> ground;
    for (const Piece& piece : pieces) {
        const float worthwhile = std::min(reach, nearest + kGroundPreference);
        if (piece.clearance > worthwhile) continue;
        const std::optional<Impact> impact = Sweep(Capsule(), -kUpward, worthwhile, piece.convex, StartInside::Block);
        if (!impact) continue;
        nearest = std::min(nearest, impact->distance);
        if (ground && ground->distance <= impact->distance) continue;
        if (CanStandOn(*piece.solid, impact->point, impact->normal, SoleHeight() - impact->distance)) {
            ground = SolidImpact{*impact, piece.solid};
        }
    }

    // Suppose a steep face is hit at 0.10 and a floor at 0.115. The floor is within 0.02 of the
    // face, so the capsule is grounded, but it goes down by 0.10 so as not to enter the face.
    grounded = ground && ground->distance <= nearest + kGroundPreference;
    if (grounded) {
        Shift(-kUpward * nearest);
        brushes.push_back({ground->solid, ground->point, ground->normal, true});
    } else if (nearest > fall) {
        Shift(-kUpward * fall);
    } else {
        // Something too steep to stand on is in the way. Taking the whole fall and being pushed
        // out along the normal makes the capsule slide down it.
        Advance(-kUpward * fall, Heading::Vertical);
    }
}

// Resolves the deepest overlap first and measures again, since a push out of one piece may lead
// into another. The sole's height is taken once, before the pushes, so that being lifted does not
// bring ever higher steps within reach.
bool Mover::PushOut(Heading heading, float strideLength) {
    const float soleHeight = SoleHeight();
    std::vector<const Piece*> shovers;
    for (int pushes = 0; pushes < kMostPushes; ++pushes) {
        const Piece* deepest = nullptr;
        Gap gap{.distance = -kSlop};
        for (Piece& piece : pieces) {
            // Clearance is a lower bound, so a piece that is far enough off needs no measuring. A
            // piece of something that is not scenery pushes once per call.
            if (piece.clearance >= -kSlop || std::ranges::count(shovers, &piece) != 0) continue;
            const Gap measured = MeasureGap(Capsule(), piece.convex);
            piece.clearance = measured.distance;
            if (measured.distance >= gap.distance) continue;
            deepest = &piece;
            gap = measured;
        }
        if (!deepest) return true;

        if (!deepest->solid->IsScenery()) {
            // After a stride of 0.25, an overlap of 0.5 with a body is treated as 0.29.
            gap.distance = std::max(gap.distance, -(strideLength + kMostShove));
            shovers.push_back(deepest);
        }
        const bool isGround = CanStandOn(*deepest->solid, gap.point, gap.normal, soleHeight);
        brushes.push_back({deepest->solid, gap.point, gap.normal, isGround});
        Shift(WayOut(gap, isGround, heading));
    }
    return false;
}

btVector3 Mover::WayOut(const Gap& gap, bool isGround, Heading heading) const {
    const float depth = -gap.distance;
    const btVector3 level = Level(gap.normal);
    // Walkable ground lifts straight up, so standing on a slope does not drift downhill. A depth
    // of 0.04 at a normal with y 0.8 gives a rise of 0.05.
    if (gap.normal.y() >= flatEnough) return kUpward * (depth / gap.normal.y());
    if (isGround) {
        const btVector3 fromEdge = gap.normal * std::max(radius - depth, 0.f);
        // Raises the round end until it rests on the step's edge without moving sideways. With
        // radius 0.5, depth 0.1 and normal (0.8, 0.6, 0), the centre is (0.32, 0.24) from the edge
        // and must be sqrt(0.25 - 0.1024) = 0.384 above it, so it rises 0.144.
        return kUpward * (std::sqrt(radius * radius - Level(fromEdge).length2()) - fromEdge.y());
    }
    // A steep face only pushes back, or walking into it would climb it.
    if (heading == Heading::Sideways && level.length() > kLeastWallNormal) return level * (depth / level.length2());
    // For sideways motion this is left to normals that are nearly vertical, where a level push
    // would have to be more than five times the depth.
    return gap.normal * depth;
}

// The edge of a step gives a slanted normal although its top is flat. So a steep contact within
// step height is tested by a short ray down onto the same solid, a little behind the edge; it
// counts if that finds a flat tread.
bool Mover::CanStandOn(const Solid& solid, const btVector3& point, const btVector3& normal, float soleHeight) const {
    if (normal.y() >= flatEnough) return true;
    if (normal.y() < kLeastStepNormal || point.y() - soleHeight > stepHeight) return false;
    const btVector3 aboveTread = point - Level(normal).normalized() * kTreadDepth + kUpward * kTreadAbove;
    const std::optional<Impact> tread = solid.Shape().CastRay(aboveTread, -kUpward, kTreadAbove + kTreadBelow);
    return tread && tread->normal.y() >= flatEnough;
}

// Bodies and controllers are left out, so overlap with them does not decide whether `Advance`
// takes a stride back.
float Mover::DepthInScenery() const {
    float depth = 0;
    for (const Piece& piece : pieces) {
        if (piece.solid->IsScenery()) depth = std::max(depth, -MeasureGap(Capsule(), piece.convex).distance);
    }
    return depth;
}

// Moving by some length can bring the capsule closer to a piece by that length at most. A
// clearance of 0.2 is thus still at least 0.15 after a shift of 0.05, with nothing measured.
void Mover::Shift(const btVector3& offset) {
    center += offset;
    const float length = offset.length();
    for (Piece& piece : pieces) piece.clearance -= length;
}

Convex Mover::Capsule() const {
    return Convex::Capsule(center - kUpward * halfLength, center + kUpward * halfLength, radius);
}

}  // namespace korvane
