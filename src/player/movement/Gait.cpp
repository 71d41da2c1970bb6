/*
 * Writes a gait into the walker, the input and the drawn weapon together, so that they agree on
 * whether the player sprints.
 */
#include "player/movement/Gait.h"

#include "player/body/FPSPlayer.h"
#include "player/input/InputControl.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/weapons/WeaponBehavior.h"

namespace korvane {

void SetGait(FPSPlayer& player, Gait gait) {
    FPSRigidBodyWalker& walker = *player.FPSWalkerComponent;
    walker.moving = gait != Gait::Stand;
    walker.inputY = walker.moving ? 1 : 0;
    // The sprint flags stay untouched here, so a medium push neither starts nor ends a sprint.
    if (gait == Gait::Unchanged) return;

    walker.sprintActive = player.InputComponent->sprintHold = gait == Gait::Sprint;
    WeaponBehavior& weapon = player.Weapon();
    weapon.sprintState = weapon.canShoot = true;
}

}  // namespace korvane
