/*
 * Holds the agent's goal and keeps it in the crowd while it is enabled. Only the goal of a path is
 * stored, not the way there, so the status and the remaining distance are worked out afresh from
 * the agent's feet at each call.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/Navigation.h"
#include "platform/navigation/detail/NavWorld.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(NavAgent, FIELDS(speed, acceleration, angularSpeed, stoppingDistance, radius, baseOffset),
                  OPERATIONS(SetDestination, ResetPath, PathStatus, RemainingDistance));

bool NavAgent::SetDestination(const Vec3& destination) { return SetPath(CalculatePath(destination)); }

bool NavAgent::SetPath(const NavPath& path) {
    // A Partial path is accepted too. On refusal the earlier goal stays.
    if (!path.IsValid() || !IsLive()) return false;
    goal = path.goal;
    return true;
}

NavPath NavAgent::CalculatePath(const Vec3& target) const { return Navigation::CalculatePath(Feet(), target); }

NavPathStatus NavAgent::PathStatus() const {
    if (!goal) return NavPathStatus::Complete;
    NavMap* map = NavWorld::Get().Map();
    const std::optional<NavPoint> here = map ? map->Locate(map->ToMesh(Feet())) : std::nullopt;
    // With no map, or with the feet off the mesh, there is nowhere to start from, even though a
    // goal is set.
    if (!here) return NavPathStatus::Invalid;
    return map->Connected(*here, *goal) ? NavPathStatus::Complete : NavPathStatus::Partial;
}

void NavAgent::OnEnable() { NavWorld::Get().crowd.Add(*this); }

void NavAgent::OnDisable() {
    NavWorld::Get().crowd.Remove(*this);
    // Otherwise HasPath and Velocity would go on answering for an agent that has left the crowd.
    goal.reset();
    velocity = kZero;
}

}  // namespace korvane
