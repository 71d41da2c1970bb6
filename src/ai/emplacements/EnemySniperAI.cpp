/*
 * Gives the sniper one shot per cycle: a varied wait, the shot with its sound, then a brief flash.
 * StationaryShooter goes on aiming during the wait and leaves the stance alone while the recoil
 * plays.
 */
#include "ai/emplacements/EnemySniperAI.h"

#include "ai/MissionLink.h"
#include "ai/weapons/Gunfire.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Random.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"

namespace korvane {

KORVANE_COMPONENT(EnemySniperAI, FIELDS(KORVANE_STATIONARY_SHOOTER_FIELDS, fireSndRandPitch),
                  OPERATIONS(ApplyDamage, Die));

bool EnemySniperAI::IsRecoiling() { return animator->IsInState("OneShotNormal") || animator->IsInState("OneShotDown"); }

Routine EnemySniperAI::StartShooting() {
    constexpr float kFlashSeconds = 0.1f;
    // The wait varies by half either way: a fireRate of 2 gives 1 to 3 seconds. It comes before
    // the shot, so a fresh sighting is not answered at once.
    co_await Seconds(fireRate + Random::Range(-fireRate / 2, fireRate / 2));

    animator->SetTrigger("shoot");
    FireAtTarget();
    if (speaker) PlayReport(*speaker, firesnd, fireSndRandPitch);
    muzzle->SetActive(true);
    co_await Seconds(kFlashSeconds);
    muzzle->SetActive(false);
}

void EnemySniperAI::DieStats() {
    RecordKill(DistanceToTarget());
    Battle::CountQuarry(Battle::Quarry::Sniper);
}

}  // namespace korvane
