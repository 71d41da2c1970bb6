#include "platform/navigation/NavObstacle.h"

#include "platform/navigation/detail/NavWorld.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(NavObstacle);

bool NavObstacle::LeavesNoRoom(const Collider& collider, const Vec3& feet, float margin) {
    // The capsule's widest part starts at the knee, and all below the knee is stepped over.
    const float radius = NavWalker::kRadius + margin;
    const Vec3 knee = feet + kUp * NavWalker::kStepHeight;
    if (collider.WorldBounds().max.y < knee.y) return false;
    return collider.OverlapsCapsule(knee, feet + kUp * (NavWalker::kHeight - NavWalker::kRadius), radius);
}

void NavObstacle::OnEnable() {
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>(Inactive::Include)) {
        NavWorld::Get().obstacles.Watch(*collider);
    }
}

}  // namespace korvane
