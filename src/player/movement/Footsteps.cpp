/*
 * Plays one step sound per call of `FootstepSfx`, chosen by the walker's stance first and by the
 * ground's tag second.
 */
#include "player/movement/Footsteps.h"

#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "player/RandomPick.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "state/SoundEffects.h"
#include "state/Tags.h"

namespace korvane {
namespace {

constexpr float kQuietAfterLanding = 0.3f;

}  // namespace

KORVANE_COMPONENT(Footsteps,
                  FIELDS(defaultSteps, dirtSteps, woodSteps, metalSteps, stoneSteps, waterSteps, climbSteps, proneSteps,
                         waterLand, volume, materialType),
                  OPERATIONS(FootstepSfx));

void Footsteps::FootstepSfx() {
    const FPSRigidBodyWalker& walker = *Get<FPSRigidBodyWalker>();
    if (walker.prone || walker.climbing || walker.inWater) {
        // Prone outranks climbing, and climbing outranks water. An empty list here means silence.
        const List<Sound>& steps = walker.prone ? proneSteps : walker.climbing ? climbSteps : waterSteps;
        if (!steps.empty()) PlayEffect(PickDecoration(steps), volume);
        return;
    }
    // No ground steps sound in the air or just after a landing: touching down at 10.0 keeps them
    // quiet until 10.3.
    if (!walker.grounded || Time::Now() < walker.landStartTime + kQuietAfterLanding) return;
    // If the ground's list is empty, the clip of the last ground step is played again.
    if (!GroundSteps().empty()) footStepClip = PickDecoration(GroundSteps());
    PlayEffect(footStepClip, volume);
}

const List<Sound>& Footsteps::GroundSteps() const {
    const std::pair<std::string_view, const List<Sound>*> grounds[] = {
        {Tags::kWood, &woodSteps}, {Tags::kMetal, &metalSteps}, {"Dirt", &dirtSteps}, {"Stone", &stoneSteps}};
    for (const auto& [tag, steps] : grounds) {
        if (materialType == tag) return *steps;
    }
    // An unknown or unset tag ends up here.
    return defaultSteps;
}

}  // namespace korvane
