#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"

namespace korvane {

/// One numbered point of a patrol route. A route works only if nothing of `capsuleMask` stands between any two of
/// its points, since its end is known by how many points that one is connected to.
class AutoWayPoint : public Component {
public:
    static constexpr float kLineOfSightCapsuleRadius = 0.25f;

    int waypointGroup = 0;
    int waypointNumber = 0;  ///< from 1
    LayerMask capsuleMask{1, 3};
    /// The points of its group that it has a clear way to, itself among them.
    List<Ref<AutoWayPoint>> connected;

    bool IsEndOfRoute() const { return waypointNumber == connected.Count(); }
    /// The connected point with that number, or null.
    Ref<AutoWayPoint> Neighbour(int number) const;

    static void RebuildWaypointList();
    void UpdateWaypoints() { RebuildWaypointList(); }
    void RecalculateConnectedWaypoints();

private:
    void OnCreate() override;
};

}  // namespace korvane
