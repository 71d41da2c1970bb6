/*
 * Represents a cover spot and picks where in it to stand. OnStart collects the stand points; a
 * CoverClaim sets and clears `occupied`, which the register's search reads.
 */
#include "ai/cover/CoverParent.h"

#include "ai/common/Senses.h"
#include "ai/cover/CoverPointsManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(CoverParent, FIELDS(occupied));

void CoverParent::OnStart() { AddStandPoints(Object()); }

void CoverParent::AddStandPoints(SceneObject& object) {
    // An inactive object keeps its whole subtree out of the stand points.
    if (!object.IsActive()) return;
    childPoints.emplace_back(object);
    if (const auto marker = object.Get<Renderer>()) marker->SetEnabled(false);
    for (SceneObject* child : object.Children()) AddStandPoints(*child);
}

Vec3 CoverParent::GetValidChild(Vec3 playerPosition) const {
    Vec3 best = Position();
    for (const Ref<SceneObject>& point : childPoints) {
        // Only something strictly farther replaces the best: with the spot 5 from the threat and
        // other points at 4 and 7, the one at 7 wins.
        if (point && Distance(point->Position(), playerPosition) > Distance(best, playerPosition))
            best = point->Position();
    }
    return best;
}

Vec3 CoverParent::OccupyCoverPoint(Vec3 playerPosition) {
    occupied = true;
    return GetValidChild(playerPosition);
}

bool CoverParent::CanSeeTarget(float shootRange, Vec3 targetPosition) const {
    // The distance check comes first and can spare the line cast. The mask belongs to the manager,
    // so one must exist.
    return Distance(Position(), targetPosition) <= shootRange &&
           !Physics::Linecast(Position(), targetPosition, CoverPointsManager::Instance()->searchMask) &&
           InViewCone(Object(), targetPosition, 360);
}

}  // namespace korvane
