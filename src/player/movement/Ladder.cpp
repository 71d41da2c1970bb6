/*
 * Keeps a walker in the climbing state while it is inside the trigger, and lets `LeaveLadder` end
 * it.
 */
#include "player/movement/Ladder.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Registration.h"
#include "player/movement/FPSRigidBodyWalker.h"

namespace korvane {

KORVANE_COMPONENT(Ladder, FIELDS(playClimbingAudio));

void Ladder::OnTriggerStay(Collider& other) {
    const auto walker = other.Get<FPSRigidBodyWalker>();
    if (!walker) return;
    // Set anew on each stay event, so climbing resumes if something else clears it inside the
    // trigger.
    walker->climbing = true;
    walker->noClimbingSfx = !playClimbingAudio;
}

void Ladder::OnTriggerExit(Collider& other) {
    if (const auto walker = other.Get<FPSRigidBodyWalker>()) walker->LeaveLadder();
}

}  // namespace korvane
