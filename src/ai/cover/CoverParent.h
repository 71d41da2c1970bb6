#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// A cover spot, tagged "coverPoint". It looks out from its own position; it and its descendants are the places to
/// stand.
class CoverParent : public Component {
public:
    bool occupied = false;

    /// The stand point farthest from the threat.
    Vec3 GetValidChild(Vec3 playerPosition) const;
    Vec3 OccupyCoverPoint(Vec3 playerPosition);
    void ReleaseCoverPoint() { occupied = false; }

    bool CanSeeTarget(float shootRange, Vec3 targetPosition) const;

private:
    void OnStart() override;
    void AddStandPoints(SceneObject& object);

    List<Ref<SceneObject>> childPoints;
};

}  // namespace korvane
