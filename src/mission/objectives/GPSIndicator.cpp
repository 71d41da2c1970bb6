/*
 * Turns the HUD arrow toward the target each frame and prints the distance, measured from the
 * mission's viewpoint, which the minimap shares.
 */
#include "mission/objectives/GPSIndicator.h"

#include "mission/script/Script.h"
#include "platform/core/Log.h"
#include "platform/scene/Registration.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Label.h"
#include "player/body/FPSPlayer.h"

namespace korvane {

KORVANE_COMPONENT(GPSIndicator, FIELDS(dial, arrow, distanceText, target),
                  OPERATIONS(EnableGPSIndicator, DisableGPSIndicator));

Ref<SceneObject> MissionViewpoint() {
    constexpr int kDrone = 11;
    if (Script::Mission() == k_Office2) return Script::Prop(kDrone);
    const Ref<FPSPlayer> player = FPSPlayer::Find();
    return player ? player->mainCamTransform : nullptr;
}

void GPSIndicator::EnableGPSIndicator(Ref<SceneObject> targetTransform) {
    // A null target is logged and the previous one stays; DisableGPSIndicator is the way to clear
    // it.
    if (!targetTransform) return Log::Error("Missing Object Reference");
    target = targetTransform;
}

void GPSIndicator::OnFrame() {
    // No target and no viewpoint end alike, with the dial hidden.
    const Ref<SceneObject> player = target ? MissionViewpoint() : nullptr;
    dial->SetActive(bool(player));
    if (!player) return;
    const Vec3 way = target->Position() - player->Position();
    // Both directions are flattened, so height does not turn the arrow. The distance below keeps
    // it: 3 across and 4 up reads as 5.
    arrow->SetLocalEulerAngles({0, 0, -SignedAngle(Horizontal(player->Forward()), Horizontal(way))});
    distanceText->text = fmt::format("{}{}", RoundToInt(Length(way)), Localisation::Translate("m"));
}

}  // namespace korvane
