#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Collider;

/// Marks the colliders on and below its object as things that come and go. They are not baked into the navigation
/// mesh, but close the ground that they were baked on while they stand there enabled.
class NavObstacle : public Component {
public:
    /// Whether the collider leaves no room for a person to stand, with `margin` to spare.
    static bool LeavesNoRoom(const Collider& collider, const Vec3& feet, float margin = 0);

private:
    void OnEnable() override;
};

}  // namespace korvane
