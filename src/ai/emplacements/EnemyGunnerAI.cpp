/*
 * Fills in the gunner's share of the StationaryShooter cycle: a flash that stays on while he
 * attacks, shots at a fixed interval, and a call to the riflemen in certain missions. On his death
 * it records the kill and moves the gun parts clear of the rig.
 */
#include "ai/emplacements/EnemyGunnerAI.h"

#include "ai/MissionLink.h"
#include "ai/soldiers/EnemyAI.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "shop/achievements/AchievementsManager.h"
#include "state/GameState.h"
#include "state/SoundEffects.h"

namespace korvane {

KORVANE_COMPONENT(EnemyGunnerAI, FIELDS(KORVANE_STATIONARY_SHOOTER_FIELDS, gunStandBody), OPERATIONS(ApplyDamage, Die));
KORVANE_COMPONENT(GunnerGear, FIELDS(Gun, Tripod));

void EnemyGunnerAI::OpenFire() { muzzle->SetActive(true); }

void EnemyGunnerAI::CeaseFire() {
    SetStance(Stance::Idle);
    if (speaker) speaker->Stop();
}

Routine EnemyGunnerAI::StartShooting() {
    FireAtTarget();
    // A shot that falls due while the sound still plays does not restart it.
    if (speaker && !speaker->IsPlaying()) {
        speaker->sound = firesnd;
        PlayEffect(*speaker);
    }
    CallRiflemen();
    co_await Seconds(fireRate);
}

void EnemyGunnerAI::CallRiflemen() {
    const AllMissions mission = GameState::GetInstance().currentMission;
    // In Part2 every shot calls the soldiers, in Part1 only this gunner's first one, and in other
    // missions none does.
    if (mission != k_PathwayToTunnel_Part2 && (mission != k_PathwayToTunnel_Part1 || alertOthers)) return;
    alertOthers = true;
    for (const Ref<EnemyAI>& soldier : FindComponents<EnemyAI>()) soldier->AnswerGunfire(Position());
}

void EnemyGunnerAI::DieStats() {
    const float distance = DistanceToTarget();
    if (RecordKill(distance)) AchievementsManager::GetInstance().UpdateLongestDistanceShot(distance);
    Battle::CountQuarry(Battle::Quarry::Gunner);
}

// They stay with whatever the rig stood on: the ground, or a vehicle.
void EnemyGunnerAI::LeaveGun() {
    // Die destroys the rig, which is this object's parent, soon after this; parts still beneath it
    // would go too.
    for (const Ref<SceneObject>& part : {gunBody, gunStandBody}) {
        if (part) part->SetParent(Object().Parent()->Parent());
    }
}

}  // namespace korvane
