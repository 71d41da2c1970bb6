#pragma once

#include <optional>

#include "platform/scene/SceneObject.h"

/// All that the enemies ask of the mission around them, and tell it. Where a scene has no mission controller or no
/// in-mission screen, nothing is told.
namespace korvane::Battle {

bool HasFailed();
/// How far a gun's first shot carries as a call to arms.
float ActionRange();

/// Whether a sentry who keeps hitting the player would raise the alarm now.
bool CanBeAlarmed();
void RaiseAlarm();
/// Whether shots hurt a hostage whose time is not yet up.
bool AreHostagesFairGame();

/// Whether `target` is a protected object or vehicle that has been destroyed.
bool IsWrecked(const SceneObject& target);
/// The ally that `soldier` would rather fight than a player `distance` away, if it looks out for allies.
Ref<SceneObject> AllyNearerThan(const SceneObject& soldier, float distance);

/// Once for every enemy that dies, however it dies.
void CountDeath();

/// The kinds that some missions count down on the banner.
enum class Quarry { Bomber, Rocketeer, Gunner, Sniper };
void CountQuarry(Quarry quarry);
void ReportStealthSoldierDead();

void ReportBossEscaped();
void ReportBossKilled();
/// The vehicle that the player was to protect.
void ReportConvoyLost();
void ReportVehicleDestroyed(int destroyed, int total);
void RequireMoreKills(int kills);

/// With a distance the bomber is on his run; without, he is only near.
void WarnOfBomber(std::optional<float> runningAt);
void HideBomberWarning();

}  // namespace korvane::Battle
