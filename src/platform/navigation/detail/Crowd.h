#pragma once

#include <recastnavigation/DetourCrowd.h>

#include <memory>
#include <vector>

#include "platform/navigation/NavAgent.h"
#include "platform/scene/LayerMask.h"

namespace korvane {

class NavMap;

/// Moves the enabled agents. An agent's way is searched only when its end comes to lie in another polygon.
class Crowd {
public:
    /// Agents keep their feet on the colliders of `groundLayers`.
    void Open(NavMap& newMap, LayerMask groundLayers);
    void Close();
    void Add(NavAgent& agent) { members.push_back({&agent}); }
    void Remove(const NavAgent& agent);

    void Update(float seconds);

private:
    static constexpr int kOffMesh = -1;

    struct Member {
        NavAgent* agent = nullptr;
        int slot = kOffMesh;
        Vec3 leftAt{};  ///< the object's position, in the mesh's terms, when the crowd last looked
        int plannedAtRevision = 0;
    };

    /// Catches up with a move made by the game. Null when the agent is off the mesh.
    dtCrowdAgent* Follow(Member& member);
    void Plan(Member& member, dtCrowdAgent& walker);
    void Pace(const NavAgent& agent, dtCrowdAgent& walker);
    float WayLeft(dtCrowdAgent& walker, float horizon);
    void Place(Member& member, const dtCrowdAgent& walker, float seconds);
    void TakeOffMesh(Member& member);

    NavMap* map = nullptr;
    LayerMask ground;
    std::unique_ptr<dtCrowd> crowd;
    std::vector<Member> members;
};

}  // namespace korvane
