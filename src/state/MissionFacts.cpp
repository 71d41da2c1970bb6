/*
 * Keeps the fixed facts of the missions in one table and the sharing of bundle versions in two
 * more. `FactsOfMission` searches the first by mission number and falls back to a common default.
 * The two group functions search their own tables through `GroupOf`, which turns a mission number
 * into the position of the group that lists it. All the tables are constant, so the functions can
 * be called in any order.
 */
#include "state/MissionFacts.h"

#include <algorithm>
#include <initializer_list>

namespace korvane {
namespace {

using enum MissionFacts::Trait;

// As an ideal time this is about two hours and 46 minutes, so a run of ordinary length earns the
// full speed share.
constexpr float kUntimed = 9999;
// Has no traits, so `Has` answers false for night, hostage and stealth alike.
constexpr MissionFacts kDefaultFacts{"GamePlay4", 60};

// Rows are found by their mission, so their order is free, but a mission left out silently gets
// the defaults. Traits combine as bits: `kNight | kHostage | kStealth` is 1 + 2 + 4 = 7, and `Has`
// tests one bit of it.
constexpr struct {
    AllMissions mission;
    MissionFacts facts;
} kMissions[] = {
    {k_Prison1, {"Prison", kUntimed}},
    {k_Prison2, {"Prison 1", kUntimed}},
    {k_Prison3, {"Prison 2", kUntimed}},
    {k_JungleDay_Easy, {"GamePlay1", 93}},
    {k_JungleDay_Hostages, {"GamePlay1", 174, kHostage}},
    {k_PathwayToTunnel_Part1, {"GamePlay6", 87}},
    {k_PathwayToTunnel_Part2, {"GamePlay6", 71}},
    {k_TunnelBombs, {"GamePlay5", 151, kNight}},
    {k_TunnelDark, {"GamePlay5", 118, kNight}},
    {k_JungleNight_First, {"GamePlay4", 127, kNight}},
    {k_JungleNight_Sniper, {"GamePlay4", 108, kNight}},
    {k_JungleNight_Getaway, {"GamePlay4", 127, kNight}},
    {k_CompoundNight_Boss, {"GamePlay3", 116, kNight}},
    {k_CompoundDay_Gunners, {"GamePlay2", 164}},
    {k_CompoundDay_Bombers, {"GamePlay2", 94}},
    {k_PathwayBackwards_Part1, {"GamePlay6", 72}},
    {k_PathwayBackwards_Part2, {"GamePlay6", 122}},
    {k_TunnelHostages_Legendary, {"GamePlay5", 180, kNight | kHostage | kStealth}},
    {k_JungleDaySniper_Legendary, {"GamePlay1", 180}},
    {k_JungleNightStealth_Legendary, {"GamePlay4", 180, kNight}},
    {k_CompoundNight_StealthHostage, {"GamePlay3", 180, kNight | kHostage | kStealth}},
    {k_CompoundNight_Documents, {"GamePlay3", 180, kNight}},
    {k_TunnelCollection, {"GamePlay5", 180, kNight}},
    {k_TunnelDestruction, {"GamePlay5", 180, kNight}},
    {k_PathwayRescue_Hostage, {"GamePlay6", 390, kHostage | kStealth}},
    {k_PathwayDocuments, {"GamePlay6", 330}},
    {k_PathwayBlockage, {"GamePlay6", 210}},
    {k_SeaPortFirst, {"GamePlay7", 300}},
    {k_SeaPortSecond, {"GamePlay7", 210}},
    {k_SeaPortCollection, {"GamePlay7", 240}},
    {k_SeaPortSniper, {"GamePlay7", 240}},
    {k_SeaPortEnemySnipers, {"GamePlay7", 180}},
    {k_SeaPortSniper2, {"GamePlay7", 210}},
    {k_SeaPortEnemyBazookas, {"GamePlay7", 240}},
    {k_SeaPortNight_CarGunners, {"GamePlay8", 240}},
    {k_SeaPortNight_CarProtect, {"GamePlay8", 300}},
    {k_SeaPortNight_Flares, {"GamePlay8", 300}},
    {k_SeaPortNight_Thunder, {"GamePlay8", 300}},
    {k_SeaPortNight_Escape, {"GamePlay8", 300}},
    {k_Office1, {"Office", kUntimed}},
    {k_Office2, {"Office 1", kUntimed}},
    {k_Office3, {"Office 2", kUntimed}},
    {k_City_Endless, {"Endless", kUntimed}},
    {k_JungleDay_Endless, {"GamePlay1", kUntimed}},
    {k_JungleNight_Endless, {"GamePlay4", kUntimed}},
    {k_SeaPort_Endless, {"GamePlay7", kUntimed}},
    {k_SeaPortNight_Endless, {"GamePlay8", kUntimed}},
};

using MissionGroups = std::initializer_list<int>[kBundleGroups - 1];  // the last group takes all the rest

// Written as plain numbers, these do not follow a renumbering of `AllMissions`. A mission in none
// of the six lists, such as 18, belongs to the last group, 6.
const MissionGroups kResourceGroups = {{1, 2, 3, 10, 11, 12, 20, 40, 41, 42, 45},
                                       {4, 5, 19, 44},
                                       {6, 7, 16, 17, 25, 26, 27},
                                       {8, 9, 23},
                                       {13, 21, 22},
                                       {14, 15}};
// Kept apart from the resource groups because the two differ: mission 19 is in group 3 here but in
// group 1 there.
const MissionGroups kSceneGroups = {{4, 5},  {6, 7, 16, 17, 25, 26, 27}, {8, 9, 23, 24}, {10, 11, 12, 19}, {13, 21, 22},
                                    {14, 15}};

// The first list that holds the mission gives the result. When none does, the search stops at the
// end of the array, whose distance from the start is 6, exactly the number of the catch-all group.
int GroupOf(const MissionGroups& groups, int missionNum) {
    const auto holdsMission = [&](const auto& group) { return std::ranges::count(group, missionNum) > 0; };
    return static_cast<int>(std::ranges::find_if(groups, holdsMission) - groups);
}

}  // namespace

// Compares as plain integers, so a number outside the enum just finds no row. The reference points
// into constant static data and stays valid.
const MissionFacts& FactsOfMission(int missionNum) {
    const auto row = std::ranges::find(kMissions, missionNum, [](const auto& each) -> int { return each.mission; });
    return row == std::end(kMissions) ? kDefaultFacts : row->facts;
}

int ResourceBundleGroup(int missionNum) { return GroupOf(kResourceGroups, missionNum); }

int SceneBundleGroup(int missionNum) { return GroupOf(kSceneGroups, missionNum); }

}  // namespace korvane
