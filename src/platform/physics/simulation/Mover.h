#pragma once

#include <vector>

#include "platform/physics/geometry/Convex.h"

namespace korvane {

class Solid;

struct Gait {
    float stepHeight = 0;
    float slopeLimit = 0;  ///< degrees
};

/// Something that a move ran into or stood on.
struct Brush {
    Solid* solid = nullptr;
    btVector3 point;
    btVector3 normal;
    bool isGround = false;
};

/// One move of an upright capsule, for a character controller or a walking body. It goes in strides of half its
/// radius and is pushed out of things after each, so no speed takes it through a wall.
class Mover {
public:
    /// `own` is synced; `center` is where its middle really is.
    Mover(const Solid& own, const btVector3& center, const Gait& gait, bool grounded);

    void Move(const btVector3& motion);

    const btVector3& Center() const { return center; }
    bool IsGrounded() const { return grounded; }
    const std::vector<Brush>& Brushes() const { return brushes; }

private:
    enum class Heading { Sideways, Vertical };

    /// A convex collider or one triangle of a mesh.
    struct Piece {
        Solid* solid = nullptr;
        Convex convex;
        float clearance = -1;  ///< the capsule is at least this far from it
    };

    void Gather(const btVector3& stride);
    void Advance(const btVector3& offset, Heading heading);
    void Descend(float fall, float cling);
    /// Answers whether it came free.
    bool PushOut(Heading heading, float strideLength);
    btVector3 WayOut(const Gap& gap, bool isGround, Heading heading) const;
    bool CanStandOn(const Solid& solid, const btVector3& point, const btVector3& normal, float soleHeight) const;
    float DepthInScenery() const;
    void Shift(const btVector3& offset);
    Convex Capsule() const;
    float SoleHeight() const { return center.y() - halfLength - radius; }

    const Solid& own;
    btVector3 center;
    float radius;
    float halfLength;
    float stepHeight;
    float flatEnough;  ///< the least upward part of a normal that can be walked on
    bool grounded;
    std::vector<Piece> pieces;
    std::vector<Brush> brushes;
};

}  // namespace korvane
