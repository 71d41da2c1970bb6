#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace korvane {

/// The kinds of enemy, which words in a preset's name choose between.
enum class EnemyKind { Gunner, Sniper, Bazooka, Cover, Suicide, Static, Stealth, Rifleman };

EnemyKind KindOfPreset(std::string_view presetName);

/// The grenade preset that goes with an enemy preset; nothing for one that never throws.
/// A static soldier throws only when his entry in the wave also allows it.
std::optional<std::string> GrenadePresetName(std::string_view presetName);

/// An enemy's figures. Those that its kind does not use are 0.
struct EnemyPreset {
    /// Throws `plist::Error` when `preset` lacks a figure that enemies of this name need.
    static EnemyPreset Read(std::string_view presetName, const Json& preset);

    int hitPoints = 0;
    int burstShots = 0;
    float damage = 0;
    float distanceDamageX = 0;  ///< percent more damage at point-blank range
    float fireRate = 0;         ///< seconds between shots
    float accuracy = 0;
    int shootRange = 0;
    int activateRange = 0;
    int listenRange = 0;

    // Everyone on foot.
    float shootDurationMin = 0;
    float shootDurationMax = 0;
    int stopDistance = 0;
    int deathAlertRadius = 0;
    float speed = 0;
    std::optional<float> viewAngle;

    // Bombers.
    float blastRadius = 0;
    float explodeTimer = 0;

    // Cover-taking and bazooka soldiers.
    int burstsInCover = 0;
    int minBurstsInCover = 0;
    float stayInCover = 0;
    float percentageCoverRange = 0;
};

struct GrenadePreset {
    /// Throws `plist::Error`.
    static GrenadePreset Read(const Json& preset);

    float throwTime = 0;
    float throwDistanceActivate = 0;
    float throwDistanceDeActivate = 0;
    float damageRadius = 0;
    float damage = 0;
};

}  // namespace korvane
