/*
 * Answers the AI's questions about what can be seen and what the player is doing, and keeps no
 * state of its own.
 */
#include "ai/common/Senses.h"

#include "player/body/FPSPlayer.h"
#include "player/hud/EdgeIndicators.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/GameState.h"

namespace korvane {

bool InViewCone(const SceneObject& watcher, Vec3 point, float viewAngle) {
    // The vector runs from the point back to the watcher, so straight ahead measures 180 degrees.
    // For a `viewAngle` of 90 the limit is 135: a point 30 degrees off measures 150 and is seen.
    return Angle(watcher.Forward(), watcher.Position() - point) > (360 - viewAngle) / 2;
}

bool PlayerIsLoud() {
    const Ref<FPSPlayer> player = FPSPlayer::Find();
    if (!player || GameState::GetInstance().currentWeapon == AllGuns::M1911S) return false;
    return player->Weapon().shooting && !player->Weapon().silentShots;
}

bool IsFallenPlayer(const SceneObject& target) {
    const Ref<FPSPlayer> player = FPSPlayer::Find();
    return player && &player->Object() == &target && !player->IsAlive();
}

void ShowPlayerWhereFrom(Vec3 shooter) {
    if (const auto indicator = CanvasBloodEffects::Instance()) indicator->PointAt(shooter);
}

}  // namespace korvane
