/*
 * Names the kinds of feat and ties the gun and distance ones to the weapon or range that earns
 * them. The two tables are searched by type to word a title, and by gun or distance to find which
 * counters a kill or shot raises. A new gun or distance feat therefore needs an enum value, its
 * name in the registration and a table row.
 */
#pragma once

#include "platform/core/Enum.h"
#include "state/Identifiers.h"

namespace korvane {

/// The kinds of feat. Their names are keys of the tier list and part of the saved keys.
enum class AchievementTypes {
    k_totalKills,
    k_totalHeadKills,
    k_totalTimePlayed,
    k_mission,
    k_weaponAK47Kills,
    k_weaponM4Kills,
    k_weaponMP5Kills,
    k_weaponM1911Kills,
    k_weaponShotgunKills,
    k_weaponSWAT_ShotgunKills,
    k_weaponFNP_90Kills,
    k_weaponUzi_CO2Kills,
    k_weaponSniperRifleKills,
    k_weaponSniperRifle_1Kills,
    // The extra underscore is part of the saved key, so tidying the name would lose the player's
    // count.
    k_weaponDRS_50_Kills,
    k_longest_30,
    k_longest_40,
    k_longest_50,
    k_longest_60,
    k_longest_70,
    k_longest_80,
    k_longest_90,
    k_longest_100,
    k_longest_110
};
// Repeats the enumerators because names are turned into types and back when the tier list is read
// and keys are built. Keep it in step with the enum.
KORVANE_ENUM(AchievementTypes, k_totalKills, k_totalHeadKills, k_totalTimePlayed, k_mission, k_weaponAK47Kills,
             k_weaponM4Kills, k_weaponMP5Kills, k_weaponM1911Kills, k_weaponShotgunKills, k_weaponSWAT_ShotgunKills,
             k_weaponFNP_90Kills, k_weaponUzi_CO2Kills, k_weaponSniperRifleKills, k_weaponSniperRifle_1Kills,
             k_weaponDRS_50_Kills, k_longest_30, k_longest_40, k_longest_50, k_longest_60, k_longest_70, k_longest_80,
             k_longest_90, k_longest_100, k_longest_110);

struct GunFeat {
    AchievementTypes type;
    AllGuns gun;
    std::string_view label;  ///< never translated
};

// The gun can't be derived from the type's name: the FNP-90 feat belongs to M4_3 and the Uzi one
// to AK47_2. A gun without a row, such as M1911S, earns no gun feat.
inline constexpr GunFeat kGunFeats[] = {
    {AchievementTypes::k_weaponAK47Kills, AllGuns::AK47, "AK-47"},
    {AchievementTypes::k_weaponM4Kills, AllGuns::M4, "M-4"},
    {AchievementTypes::k_weaponMP5Kills, AllGuns::Mp5, "MP-5"},
    {AchievementTypes::k_weaponM1911Kills, AllGuns::M1911, "M-1911"},
    {AchievementTypes::k_weaponShotgunKills, AllGuns::Shotgun, "Shotgun"},
    {AchievementTypes::k_weaponSWAT_ShotgunKills, AllGuns::Shotgun_1, "SWAT Shotgun"},
    {AchievementTypes::k_weaponFNP_90Kills, AllGuns::M4_3, "FNP-90"},
    {AchievementTypes::k_weaponUzi_CO2Kills, AllGuns::AK47_2, "Uzi-CO2"},
    {AchievementTypes::k_weaponSniperRifleKills, AllGuns::Sniper, "Sniper"},
    {AchievementTypes::k_weaponSniperRifle_1Kills, AllGuns::Sniper_1, "Dragunov Sniper"},
    {AchievementTypes::k_weaponDRS_50_Kills, AllGuns::Sniper_2, "DRS-50 Sniper"},
};

struct DistanceFeat {
    AchievementTypes type;
    int metres;
};

// The metres must agree with the number in the type's name, since the name goes into the saved key
// while this value decides which shots count and appears in the title.
inline constexpr DistanceFeat kDistanceFeats[] = {
    {AchievementTypes::k_longest_30, 30},   {AchievementTypes::k_longest_40, 40},
    {AchievementTypes::k_longest_50, 50},   {AchievementTypes::k_longest_60, 60},
    {AchievementTypes::k_longest_70, 70},   {AchievementTypes::k_longest_80, 80},
    {AchievementTypes::k_longest_90, 90},   {AchievementTypes::k_longest_100, 100},
    {AchievementTypes::k_longest_110, 110},
};

}  // namespace korvane
