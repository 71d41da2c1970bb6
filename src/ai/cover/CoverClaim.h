#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace korvane {

class CoverParent;
class NavAgent;

/// The one cover spot that a soldier holds.
class CoverClaim {
public:
    enum class Search { NoSpot, Unreachable, Claimed };

    /// Asks the register, and claims its answer in place of the spot held before if the agent can walk there.
    Search Seek(const NavAgent& agent, Vec3 threat, float shootRange, bool overrideLogic);
    void Release();
    /// Releases a spot that has turned out useless. It is passed over for a while, or the soldier would go straight
    /// back to it and never fight.
    void Abandon();

    Ref<CoverParent> coverPoint;
    Vec3 coverPosition{};

private:
    Ref<CoverParent> abandoned;
    float shunnedUntil = 0;
};

}  // namespace korvane
