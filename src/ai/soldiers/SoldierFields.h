/*
 * Makes the soldier's nested grenade settings a registered record, so that the field list that
 * contains them can be registered too.
 */
#pragma once

#include "ai/routes/AutoWayPoint.h"
#include "ai/soldiers/EnemySoldier.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Registration.h"

// What registering `KORVANE_ENEMY_SOLDIER_FIELDS` needs.
namespace korvane {

KORVANE_RECORD(EnemySoldier::GrenadeConfig,
               FIELDS(grenadeEnabled, throwTime, throwDistanceActivate, throwDistanceDeActivate, damageRadius, DMG));

}  // namespace korvane
