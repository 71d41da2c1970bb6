/*
 * CheckMissionEndStatus looks up the current mission's rule, runs its side step once when that is
 * due, and then tests whether the mission is won. On the win it completes the rule's objectives
 * and returns the delay in seconds; all other calls return nothing. The members sideStepTaken and
 * won carry this progress between calls, so it can be called repeatedly.
 */
#include "mission/screen/WinRules.h"

#include "mission/GameController.h"
#include "mission/checkpoints/Checkpoint.h"
#include "mission/script/Script.h"
#include "platform/scene/Scenes.h"
#include "state/GameState.h"
#include "state/Tags.h"

namespace korvane {
namespace {

using namespace Script;

constexpr float kSuccessDelay = 3;
constexpr const char* kReleaseLastHostage = "Release The last hostage!";
constexpr const char* kReachExtraction = "Reach extraction point!";

// Conditions

bool Goal() { return GameState::GetInstance().shouldFinishLevel; }
bool GoalAndKills() { return Goal() && AllKilled(); }
bool HostagesAndKills() { return AllHostagesSaved() && AllKilled(); }
bool BombsAndKills() { return AllBombsDefused() && AllKilled(); }
bool TargetsAndKills() { return AllTargetsDestroyed() && AllKilled(); }
// Strictly more, because the boss is not part of enemiesShouldDie: with 10 enemies the mission
// needs 11 kills.
bool KillsAndBoss() { return Kills() > *GameController::enemiesShouldDie; }

// Side steps

void OpenWayToHelicopter() {
    Show({1}), ArrowTo(1), Complete(1), NotifyObjective(2, 1), ReleaseHostage(2);
    GameController::checkPointNumber = 2;
}

void OpenWayOutOfOffice() {
    Complete(1), NotifyObjective(2, 3), Hide({12}), Show({13}), ArrowTo(13);
    // Without prop 14 the way still opens, but no checkpoint is recorded.
    if (const auto spot = Prop(14)) GameController::RecordCheckpoint(2, spot->Position());
}

void AskForLastHostage() {
    if (!AllHostagesSaved()) Notify(kReleaseLastHostage, 1);
}

void HurryToBombs() {
    Complete(2);
    if (!AllBombsDefused()) Notify("Hurry up! Time is running out!", 1);
}

void LightTunnelExit() {
    Complete(1), NotifyObjective(2, 0.25f);
    // The scene needs an object with this tag that carries a Checkpoint, as neither is tested
    // before use.
    const Ref<SceneObject> exit = FindWithTag(Tags::kCheckpoint);
    exit->Get<Checkpoint>()->Enable();
    ArrowTo(exit);
}

void LeaveSniperNest() { LetPlayerWalk(true), Show({6}), ArrowTo(6), Complete(0), NotifyObjective(1, 1); }

// The defaults describe a mission won by its kills, with no objectives to complete and no side
// step. Table entries fill the members in this order and may stop early, so a new member belongs
// at the end.
struct Rule {
    std::vector<AllMissions> missions;
    bool (*isWon)() = AllKilled;
    std::vector<int> objectivesWon;
    void (*sideStep)() = nullptr;
    bool (*isSideStepDue)() = AllKilled;
};

/// Every other mission is won by its kills alone.
const Rule kRules[] = {
    {{k_Prison1, k_Prison2, k_Office1, k_Office2}, Goal},
    {{k_Prison3}, Goal, {}, OpenWayToHelicopter},
    {{k_Office3}, Goal, {}, OpenWayOutOfOffice},
    {{k_JungleDay_Hostages}, HostagesAndKills, {}, [] { Notify(kReleaseLastHostage, 1); }},
    {{k_PathwayToTunnel_Part1, k_PathwayToTunnel_Part2, k_JungleDaySniper_Legendary, k_JungleNightStealth_Legendary},
     AllKilled,
     {0}},
    {{k_CompoundDay_Gunners, k_CompoundDay_Bombers, k_SeaPortEnemySnipers, k_SeaPortEnemyBazookas}, AllKilled, {1}},
    {{k_TunnelBombs}, BombsAndKills, {}, HurryToBombs},
    {{k_TunnelDark}, GoalAndKills, {}, LightTunnelExit},
    {{k_JungleNight_First}, GoalAndKills, {2}},
    {{k_JungleNight_Sniper}, GoalAndKills, {1}, LeaveSniperNest},
    {{k_JungleNight_Getaway}, GoalAndKills, {}, [] { Complete(0); }},
    {{k_CompoundNight_Boss}, KillsAndBoss, {1}},
    {{k_TunnelHostages_Legendary, k_TunnelCollection, k_SeaPortFirst}, GoalAndKills, {}, [] { Complete(1); }},
    {{k_CompoundNight_StealthHostage}, HostagesAndKills, {0}, [] { Complete(1), AskForLastHostage(); }},
    {{k_CompoundNight_Documents}, GoalAndKills, {2}, [] { Notify(kReachExtraction, 1); }},
    {{k_TunnelDestruction}, GoalAndKills, {}, [] { Complete(1); }, TargetsAndKills},
    {{k_PathwayRescue_Hostage}, AllKilled, {1, 2}, [] { Complete(0), NotifyObjective(1, 1); }, AllHostagesSaved},
    {{k_PathwayDocuments}, GoalAndKills, {}, [] { Complete(2), Notify(kReachExtraction, 1); }},
    {{k_PathwayBlockage}, GoalAndKills, {1}},
    {{k_SeaPortCollection, k_SeaPortNight_CarGunners}, GoalAndKills, {}, [] { Complete(2); }},
};

const Rule& RuleOf(AllMissions mission) {
    // Static, so that the returned reference outlives the call.
    static const Rule kKillsAlone;
    for (const Rule& rule : kRules) {
        // The first match is taken, so a mission listed twice would follow its earlier rule.
        if (std::ranges::count(rule.missions, mission)) return rule;
    }
    return kKillsAlone;
}

}  // namespace

std::optional<float> WinRules::CheckMissionEndStatus() {
    // Until then the controller may not have counted the kills that it needs.
    if (!GameController::Instance() || !GameController::Instance()->missionBegun) return std::nullopt;
    if (Mission() == k_Tutorial) return std::nullopt;  // the range sends the player back by itself

    const Rule& rule = RuleOf(Mission());
    // Comes before the win test so that, if both fall due in one call, objectives complete in
    // order: in k_PathwayRescue_Hostage 0 is completed here, then 1 and 2 below.
    if (rule.sideStep && !sideStepTaken && rule.isSideStepDue()) {
        sideStepTaken = true;
        rule.sideStep();
    }
    // Once won, later calls return nothing, so the delay is handed out a single time.
    if (won || !rule.isWon()) return std::nullopt;

    won = true;
    for (const int objective : rule.objectivesWon) Complete(objective);
    // In both missions the side step had put up an arrow.
    if (Mission() == k_TunnelDark || Mission() == k_JungleNight_Sniper) ArrowOff();
    // A returned 0 is still a value and means a win without delay, unlike the empty result.
    return Mission() == k_TunnelDark ? 0 : kSuccessDelay;
}

}  // namespace korvane
