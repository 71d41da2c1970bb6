/*
 * Tracks the player's side of a passage from the points he touches, which report to one shared
 * system.
 */
#include "mission/hazards/BeforeAfterSystem.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Registration.h"
#include "state/Tags.h"

namespace korvane {

KORVANE_ENUM(BeforeAfterPoint::PointType, before, center, after);
KORVANE_COMPONENT(BeforeAfterPoint, FIELDS(baSystem, pointType));
KORVANE_COMPONENT(BeforeAfterSystem, FIELDS(isBeforePoint, isAfterPoint, centerTrigger), OPERATIONS(PointTrigger));

void BeforeAfterPoint::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag(Tags::kPlayer)) baSystem->PointTrigger(pointType);
}

void BeforeAfterSystem::PointTrigger(BeforeAfterPoint::PointType pointType) {
    using enum BeforeAfterPoint::PointType;
    // Remembers whether this point is the centre and asks whether the previous one was. Centre
    // then after sets the after side; before then after, without the centre, changes nothing.
    if (!std::exchange(centerTrigger, pointType == center) || pointType == center) return;
    isBeforePoint = pointType == before;
    isAfterPoint = pointType == after;
}

}  // namespace korvane
