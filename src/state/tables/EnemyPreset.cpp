/*
 * Reads enemy and grenade figures from property-list dictionaries. The preset's name does much of
 * the work: a word in it decides the kind of enemy, the kind decides which figures must be
 * present, and the name also leads to the matching grenade preset. Renaming a preset can therefore
 * change how it is read.
 */
#include "state/tables/EnemyPreset.h"

#include <cmath>

#include "platform/core/Strings.h"
#include "platform/storage/PropertyList.h"

namespace korvane {
namespace {

constexpr std::string_view kCoverWord = "Cover";

// The first word found decides: "StealthCover1" takes cover.
constexpr std::pair<std::string_view, EnemyKind> kKindWords[] = {
    {"Gunner", EnemyKind::Gunner},   {"Sniper", EnemyKind::Sniper},   {"Bazooka", EnemyKind::Bazooka},
    {kCoverWord, EnemyKind::Cover},  {"Suicide", EnemyKind::Suicide}, {"Static", EnemyKind::Static},
    {"Stealth", EnemyKind::Stealth},
};

// Compared with the whole name, so a longer name that merely contains one of these gets no
// grenade.
constexpr std::pair<std::string_view, int> kRiflemenGrenades[] = {
    {"Normal2", 1}, {"Normal3", 2}, {"Normal4", 3}, {"Static1", 1}, {"Static2", 2}, {"Static3", 3}, {"Static4", 4},
};

void ReadFootFigures(EnemyKind kind, const Json& attack, const Json& ai, EnemyPreset& figures) {
    figures.shootDurationMin = plist::Float(ai, "ShootDurationMin");
    figures.shootDurationMax = plist::Float(ai, "ShootDurationMax");
    figures.stopDistance = plist::Int(ai, "StopDistance");
    figures.deathAlertRadius = plist::Int(ai, "DeathAlertRadius");
    figures.speed = plist::Float(ai, "Speed");
    // Stealth enemies must have "ViewAngle". The other spelling is optional for every kind on foot
    // and wins if both are there; with neither, the angle stays empty instead of 0.
    if (kind == EnemyKind::Stealth) figures.viewAngle = plist::Float(ai, "ViewAngle");
    if (ai.contains("viewAngle")) figures.viewAngle = plist::Float(ai, "viewAngle");

    if (kind == EnemyKind::Suicide) {
        figures.blastRadius = plist::Float(attack, "BlastRadius");
        figures.explodeTimer = plist::Float(ai, "ExplodeTimer");
    }
    if (kind == EnemyKind::Cover || kind == EnemyKind::Bazooka) {
        figures.burstsInCover = plist::Int(ai, "burstsInCover");
        figures.minBurstsInCover = plist::Int(ai, "minBurstsInCover");
        figures.stayInCover = plist::Float(ai, "stayInCover");
        figures.percentageCoverRange = plist::Float(ai, "percentageCoverRange");
    }
}

}  // namespace

EnemyKind KindOfPreset(std::string_view presetName) {
    for (const auto& [word, kind] : kKindWords) {
        if (Contains(presetName, word)) return kind;
    }
    // Names without any of the words end here, among them "Normal2" and "Custom".
    return EnemyKind::Rifleman;
}

std::optional<std::string> GrenadePresetName(std::string_view presetName) {
    if (KindOfPreset(presetName) == EnemyKind::Cover) {
        // The kind guarantees that the word is in the name, so `find` gives a valid position. What
        // is left is the number, rounded up: "Cover3" leads to "Grenade3" and "Cover1.5" to
        // "Grenade2". If the rest is not a number, 1 is used.
        const std::string rest = std::string(presetName).erase(presetName.find(kCoverWord), kCoverWord.size());
        return fmt::format("Grenade{}", std::ceil(ParseFloat(rest).value_or(1)));
    }
    for (const auto& [name, number] : kRiflemenGrenades) {
        if (name == presetName) return fmt::format("Grenade{}", number);
    }
    return std::nullopt;
}

EnemyPreset EnemyPreset::Read(std::string_view presetName, const Json& preset) {
    const Json& attack = plist::Dictionary(preset, "Attack");
    const Json& ai = plist::Dictionary(preset, "AI");
    EnemyPreset figures{
        .hitPoints = plist::Int(plist::Dictionary(preset, "Damage"), "HP"),
        .burstShots = plist::Int(attack, "BurstShots"),
        .damage = plist::Float(attack, "DMG"),
        .distanceDamageX = plist::Float(attack, "DistanceDMGX"),
        .fireRate = plist::Float(attack, "FireRate"),
        .accuracy = plist::Float(attack, "Accuracy"),
        .shootRange = plist::Int(ai, "ShootRange"),
        .activateRange = plist::Int(ai, "ActivateRange"),
        .listenRange = plist::Int(ai, "ListenRange"),
    };
    const EnemyKind kind = KindOfPreset(presetName);
    // Gunners and snipers skip the figures for enemies on foot, so their presets may lack those
    // keys; the fields keep their defaults.
    if (kind != EnemyKind::Gunner && kind != EnemyKind::Sniper) ReadFootFigures(kind, attack, ai, figures);
    return figures;
}

GrenadePreset GrenadePreset::Read(const Json& preset) {
    return {
        .throwTime = plist::Float(preset, "ThrowTime"),
        .throwDistanceActivate = plist::Float(preset, "ThrowDistanceActivate"),
        .throwDistanceDeActivate = plist::Float(preset, "ThrowDistanceDeActivate"),
        .damageRadius = plist::Float(preset, "DamageRadius"),
        .damage = plist::Float(preset, "DMG"),
    };
}

}  // namespace korvane
