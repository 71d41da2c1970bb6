/*
 * Looks a mission up in a fixed table of starting loadouts. PlayerWeapons reads the result once as
 * the mission starts, to choose the first gun, the switching rule, the knife button and the
 * goggles.
 */
#include "player/weapons/Loadout.h"

#include "platform/core/List.h"

namespace korvane {

Loadout LoadoutOf(AllMissions mission) {
    using enum Loadout::Drawn;
    using enum Loadout::Trait;
    // Built on the first call and kept. Traits are bits joined with |: kGogglesOn | kShowsKnife is
    // 4 + 2 = 6.
    static const struct {
        Loadout loadout;
        List<AllMissions> missions;
    } kLoadouts[] = {
        {{TertiaryGun, kNoSwitching},
         {k_JungleNight_Sniper, k_JungleDaySniper_Legendary, k_SeaPortSniper, k_SeaPortSniper2, k_SeaPortNight_Flares}},
        {{JeepGun, kNoSwitching}, {k_JungleNight_Getaway}},
        {{Knife, kNoSwitching | kShowsKnife}, {k_JungleNight_First}},
        {{Knife, kShowsKnife}, {k_TunnelBombs, k_TunnelHostages_Legendary, k_PathwayRescue_Hostage}},
        {{Knife, 0},
         {k_JungleDay_Hostages, k_CompoundNight_Boss, k_CompoundDay_Gunners, k_SeaPortFirst, k_SeaPortEnemySnipers,
          k_SeaPortEnemyBazookas}},
        {{Knife, kGogglesOn | kShowsKnife}, {k_JungleNightStealth_Legendary, k_CompoundNight_StealthHostage}},
        {{Primary, kShowsKnife}, {k_Prison1, k_Prison2, k_Office1, k_Office3}},
        {{Hands, kShowsKnife}, {k_Office2}},
    };
    for (const auto& row : kLoadouts) {
        // The first row that lists the mission wins, so a second entry further down would have no
        // effect.
        if (row.missions.Contains(mission)) return row.loadout;
    }
    // Unlisted missions start with the primary gun and no traits.
    return {};
}

}  // namespace korvane
