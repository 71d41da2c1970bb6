#include "ai/routes/AutoWayPoint.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"

namespace korvane {

KORVANE_COMPONENT(AutoWayPoint, FIELDS(waypointGroup, waypointNumber, capsuleMask), OPERATIONS(UpdateWaypoints));

// Only its own group can have changed, and the first of a group to be created already finds all that woke with it.
void AutoWayPoint::OnCreate() {
    if (!connected.empty()) return;
    for (const Ref<AutoWayPoint>& point : FindComponents<AutoWayPoint>()) {
        if (point->waypointGroup == waypointGroup) point->RecalculateConnectedWaypoints();
    }
}

void AutoWayPoint::RebuildWaypointList() {
    for (const Ref<AutoWayPoint>& point : FindComponents<AutoWayPoint>()) point->RecalculateConnectedWaypoints();
}

void AutoWayPoint::RecalculateConnectedWaypoints() {
    connected = FindComponents<AutoWayPoint>();
    std::erase_if(connected, [this](const Ref<AutoWayPoint>& other) {
        return other->waypointGroup != waypointGroup ||
               Physics::CheckCapsule(Position(), other->Position(), kLineOfSightCapsuleRadius, capsuleMask);
    });
}

Ref<AutoWayPoint> AutoWayPoint::Neighbour(int number) const {
    for (const Ref<AutoWayPoint>& point : connected) {
        if (point && point->waypointNumber == number) return point;
    }
    return nullptr;
}

}  // namespace korvane
