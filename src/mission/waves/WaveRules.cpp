/*
 * Decides, mission by mission, when the next wave comes and what is announced, shown or unlocked
 * with it. `FollowWaveRule` is polled; it picks one rule through `FollowRuleOfMission`, and the
 * rule calls `AdvanceWave` or returns to be asked again on a later frame. Rules share state
 * through the controller: `currentWaveIndex` is the finished wave before `AdvanceWave` and the new
 * one after it, and `holdLastWave` keeps some missions waiting until it is cleared. Whatever a
 * rule does without advancing is repeated on the next poll unless it is guarded.
 */
#include "mission/waves/WaveRules.h"

#include "mission/GameController.h"
#include "mission/checkpoints/Checkpoint.h"
#include "mission/script/Script.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "state/GameState.h"

// Each rule runs while the current wave is finished and another is left.
namespace korvane {
namespace {

using namespace Script;

constexpr float kBannerDelay = 2;
constexpr const char* kMoreThreats = "More hostile threats in area. Eliminate all!";

// An index, not a count: with 5 waves it is 4.
int LastWave(const GameController& game) { return game.totalWaves - 1; }

void RandomBanner() {
    Notify(Random::Range(1, 100) < 50 ? "Another terrorists group spotted. Clear area!" : kMoreThreats, kBannerDelay);
}

void Always(GameController& game) { game.AdvanceWave(); }

// While the hold is on, nothing happens here and the question comes up again at the next poll.
void UnlessHeld(GameController& game) {
    if (!game.holdLastWave) game.AdvanceWave();
}

void Endless(GameController& game) {
    RandomBanner();
    game.AdvanceWave();
}

// The goals tested belong to the finished wave, while those armed belong to the new one, hence the
// second read of `currentWaveIndex` after the advance.
void OnceGoalsAreSafe(GameController& game) {
    const int wave = game.currentWaveIndex;
    if (!(Mission() == k_TunnelBombs ? BombsDefused(wave) : HostagesSaved(wave))) return;
    game.AdvanceWave();
    ArmObjectivesOfWave(game.currentWaveIndex);
}

// Just the first wave waits for its hostages; later waves follow as soon as the one before is
// finished.
void Rescue(GameController& game) {
    if (game.currentWaveIndex > 0 || HostagesSaved(0)) game.AdvanceWave();
}

// Advances first, so the tests below see the number of the wave that is coming in. With 4 waves
// the gunner message goes with waves 1 and 2, and wave 3, the last, gets the random banner.
void Announced(GameController& game) {
    game.AdvanceWave();
    if (Mission() == k_CompoundDay_Gunners && game.currentWaveIndex < LastWave(game)) {
        Notify("More gunners spotted on radar. Eliminate all!", kBannerDelay);
        VoiceOver(1, 1);
    } else if (Mission() == k_PathwayToTunnel_Part1 && game.currentWaveIndex == 1) {
        VoiceOver(3, 2);
        Notify("Do not step on the land mines!!", kBannerDelay);
    } else {
        if (Mission() == k_CompoundNight_Boss) VoiceOver(1, 1);
        RandomBanner();
    }
}

// Entering wave 3 opens the exit and starts its timer of 140 seconds. The early return keeps other
// waves from doing so, and the index has moved on by the next poll, so the timer is not started
// twice.
void Blockage(GameController& game) {
    constexpr float kSecondsToGetOut = 140;
    game.AdvanceWave();
    if (game.currentWaveIndex != 3) return;
    Show({0});
    if (const auto exit = PropComponent<Checkpoint>(0)) {
        exit->Enable();
        exit->EnableTimer(kSecondsToGetOut);
    }
    ArrowTo(0);
    NotifyObjective(2, kBannerDelay);
}

void Bombers(GameController& game) {
    game.AdvanceWave();
    if (game.currentWaveIndex == 1) Notify("More Bombers Approaching. Eliminate all!", kBannerDelay);
}

void NightRaid(GameController& game) {
    game.AdvanceWave();
    // The last wave is tested before wave 1, so in a mission of two waves, wave 1 counts as the
    // last.
    if (const int wave = game.currentWaveIndex; wave == LastWave(game)) {
        Show({wave}), ArrowTo(wave);
        StopEffect(), VoiceOver(2, 3);
        Complete(1), NotifyObjective(2, kBannerDelay);
    } else if (wave == 1) {
        Hide({0}), LoopEffect(1, 2);
    }
}

// The hold matters at one point, the third wave from the end: with 6 waves that is index 3. Once
// it is cleared there, wave 4 comes in and prop 4 is shown. The flag is worked out before the
// advance, since the index changes with it.
void Getaway(GameController& game) {
    const bool atMinefield = game.currentWaveIndex == game.totalWaves - 3;
    if (atMinefield && game.holdLastWave) return;
    game.AdvanceWave();
    if (atMinefield) Show({game.currentWaveIndex});
}

// Finishing wave 1 sets the hold, so wave 2 ends in a pause in which the player may walk to the
// second nest. When the hold is cleared, the next poll sends in wave 3 and takes the walking, the
// arrow and the nest marker away again.
void SniperMovesNest(GameController& game) {
    constexpr int kSecondNest = 2;
    if (game.currentWaveIndex != 2) {
        if (game.currentWaveIndex == 1) game.holdLastWave = true;
        game.AdvanceWave();
    } else if (!game.holdLastWave) {
        NotifyObjective(0, 1), VoiceOver(3, 1);
        game.AdvanceWave();
        Hide({kSecondNest}), LetPlayerWalk(false), ArrowOff();
    } else if (const auto nest = Prop(kSecondNest); nest && !nest->IsActiveSelf()) {
        Show({kSecondNest}), ArrowTo(kSecondNest), LetPlayerWalk(true);
        NotifyObjective(1, 0.25f);
    }
}

// After the first advance the rule puts itself on hold and waits for the documents.
// `GameController::ForceNextWave` does not look at the hold, so wave 2 can also come in that way.
void Documents(GameController& game) {
    if (game.holdLastWave) return;
    game.AdvanceWave();
    if (game.currentWaveIndex != 1) return;
    Complete(0), NotifyObjective(1, 1);
    game.holdLastWave = true;
    if (const auto documents = PropComponent<Checkpoint>(1)) documents->EnableChildren();
    ArrowTo(1);
}

void Shipments(GameController& game) {
    // Takes the number of the wave about to come, so it needs the `+ 1` for as long as it stands
    // before the advance.
    ShowShipment(game.currentWaveIndex + 1);
    game.AdvanceWave();
}

// The hold is set on entering wave 1 but is looked at just before the last wave: with 4 waves,
// when index 2 is finished. That wait is polled, so `hinted` must outlive the call for the
// objective to be given once.
void HarbourCollection(GameController& game, bool& hinted) {
    if (game.currentWaveIndex == LastWave(game) - 1) {
        if (!std::exchange(hinted, true)) NotifyObjective(game.holdLastWave ? 0 : 1, 1);
        if (game.holdLastWave) return;
    }
    game.AdvanceWave();
    if (const int wave = game.currentWaveIndex; wave == LastWave(game)) {
        Show({wave}), ArrowTo(wave), NotifyObjective(1, kBannerDelay);
    } else if (wave == 1) {
        Show({1});
        game.holdLastWave = true;
    }
}

void Convoy(GameController& game) {
    RandomBanner();
    ReleaseCar();
    Log::Info("HEREEEEE");
    game.AdvanceWave();
}

void Threats(GameController& game) {
    constexpr int kSniperWave = 3;
    // Read before the advance, as the message and the checkpoint go by the wave just finished.
    const int finished = game.currentWaveIndex;
    Notify(finished < kSniperWave ? kMoreThreats : "More Snipers on roofs. Eliminate Them!", kBannerDelay);
    if (Mission() == k_JungleNightStealth_Legendary) VoiceOver(1, 0);
    if (finished == kSniperWave) {
        Complete(0), NotifyObjective(1, 3), Show({0}), ArrowTo(0);
        // Uses the dark start position if the scene has one, otherwise where the player stands
        // now.
        GameController::RecordCheckpoint(1,
                                         (game.playerStartPosDark ? game.playerStartPosDark : game.player)->Position());
    }
    game.AdvanceWave();
}

void Generic(GameController& game) {
    RandomBanner();
    Threats(game);
}

// Searched from the top, and the first match wins, so a mission listed twice would follow its
// upper entry. A rule that needs `hinted` does not fit this signature, which is why the harbour
// mission is handled outside the table.
const struct {
    std::vector<AllMissions> missions;
    void (*follow)(GameController&);
} kRules[] = {
    {{k_TunnelBombs, k_JungleDay_Hostages, k_TunnelHostages_Legendary, k_CompoundNight_StealthHostage},
     OnceGoalsAreSafe},
    {{k_PathwayRescue_Hostage}, Rescue},
    {{k_TunnelDark, k_CompoundNight_Boss, k_CompoundDay_Gunners, k_PathwayToTunnel_Part1, k_PathwayToTunnel_Part2,
      k_SeaPortNight_Flares, k_SeaPortNight_Thunder},
     Announced},
    {{k_PathwayBlockage}, Blockage},
    {{k_CompoundDay_Bombers}, Bombers},
    {{k_JungleNight_First}, NightRaid},
    {{k_JungleNight_Getaway}, Getaway},
    {{k_JungleDaySniper_Legendary}, SniperMovesNest},
    {{k_CompoundNight_Documents}, Documents},
    {{k_PathwayDocuments}, Always},
    {{k_TunnelCollection, k_TunnelDestruction, k_Prison1, k_Prison2, k_Office1, k_Office2, k_Office3}, UnlessHeld},
    {{k_SeaPortFirst}, Shipments},
    {{k_SeaPortNight_CarProtect, k_SeaPortNight_Escape}, Convoy},
    {{k_Prison3}, Threats},
};

void FollowRuleOfMission(GameController& game, bool& hinted) {
    if (Mission() == k_SeaPortCollection) return HarbourCollection(game, hinted);
    for (const auto& rule : kRules) {
        if (std::ranges::count(rule.missions, Mission())) return rule.follow(game);
    }
    // Reached just by missions that have no entry; a listed mission keeps its rule even in endless
    // mode.
    game.isEndless ? Endless(game) : Generic(game);
}

}  // namespace

void FollowWaveRule(GameController& game, bool& hinted) {
    if (game.IsWaveFinished() && game.currentWaveIndex < LastWave(game)) FollowRuleOfMission(game, hinted);
    // Asked afresh, because the rule above may have sent in a new wave. There is no test for a
    // wave being left, so hostages are released after the last wave as well.
    if (game.IsWaveFinished() && GameState::GetInstance().IsHostageMission()) ReleaseTiedHostages();
}

void ArmObjectivesOfWave(int wave) {
    if (Mission() == k_TunnelBombs) ActivateBombs(wave);
    if (GameState::GetInstance().IsHostageMission()) ActivateHostages(wave);
}

}  // namespace korvane
