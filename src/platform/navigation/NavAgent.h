#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/navigation/NavPath.h"
#include "platform/scene/Component.h"

namespace korvane {

/// Walks its object over the navigation mesh, round walls and other agents. Every field may be changed at any time,
/// and the object may be moved by other means in between. Disabling it forgets the destination.
class NavAgent : public Component {
public:
    float speed = 3.5f;  ///< 0 halts it and keeps the destination
    float acceleration = 8;
    float angularSpeed = 360;  ///< of turning the way it goes; 0 leaves the rotation alone
    float stoppingDistance = 0;
    float radius = 0.4f;
    float baseOffset = 0;  ///< the object's height above the ground

    /// Cheap enough to repeat every frame. Answers false, and carries on as before, if the path is invalid.
    bool SetDestination(const Vec3& destination);
    /// The same with the goal of a path.
    bool SetPath(const NavPath& path);
    void ResetPath() { goal.reset(); }
    /// From where the agent stands; works while disabled too.
    NavPath CalculatePath(const Vec3& target) const;

    bool HasPath() const { return goal.has_value(); }
    /// Of the way to the destination; Complete when there is none.
    NavPathStatus PathStatus() const;
    /// Along the way to where it ends; 0 when there is none. It searches the way, so don't ask every frame.
    float RemainingDistance() const { return goal ? CalculatePath(goal->position).Length() : 0; }
    Vec3 Velocity() const { return velocity; }

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;
    Vec3 Feet() const { return Position() - kUp * baseOffset; }

    std::optional<NavPoint> goal;
    Vec3 velocity{};
};

}  // namespace korvane
