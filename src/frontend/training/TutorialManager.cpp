/*
 * Runs the shooting range wave by wave and leads the player back to the menu. A hit travels from
 * TargetDamage to TargetAI::ApplyDamage and on to CountHit, which raises the tally that RunWaves
 * watches. Once the last wave is down isTrainingDone sets isDone, as skipTraining does earlier,
 * and OnFrame then runs CompleteTimer down and loads the menu. Targets take their wave number from
 * the manager's index, so index has to move before WaveChange is called.
 */
#include "frontend/training/TutorialManager.h"

#include "frontend/FrontEnd.h"
#include "frontend/Showing.h"
#include "mission/GameController.h"
#include "mission/objectives/PowerUpNotifier.h"
#include "mission/screen/GUIManagerInGame.h"
#include "online/analytics/AnalyticsManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "player/input/FPSController.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/Tags.h"

namespace korvane {
namespace {

constexpr float kHintFadeSeconds = 0.2f;
constexpr float kRepeatCompletionSeconds = 2;
constexpr float kSkipSeconds = 0.2f;

struct FunnelStep {
    int number;
    std::string_view name;
};

/// The analytics step that the start of wave `index` reports.
FunnelStep FunnelStepOfWave(int index) {
    // A wave starts when the one before it is down, so the start of wave 1 reports that the first
    // wave, number 0, is complete.
    if (index == 1) return {6, "wave_1_complete"};
    if (index == 2) return {7, "wave_2_complete"};
    return {8, "wave_3_complete"};
}

float NextWaveGap() { return Random::Range(1.5f, 2.5f); }

/// The stored guns change places on the way out, whichever way the player leaves.
void ExchangeStoredGuns() {
    // The guns are read from the state and written only to the prefs, so a second call with the
    // same state stores the same result instead of swapping back. With primary 3 and secondary 5
    // in the state, the prefs become 5 and 3 each time.
    const GameState& state = GameState::GetInstance();
    kPrimaryWeaponGun.Set(static_cast<int>(state.secondaryWeapon));
    kSecWeaponGun.Set(static_cast<int>(state.primaryWeapon));
}

void FadeAway(const Ref<Image>& area) {
    if (!area) return;
    for (const Ref<Graphic>& part : area->Object().GetAllInChildren<Graphic>()) part->FadeTo(0, kHintFadeSeconds);
}

}  // namespace

KORVANE_RECORD(TutorialManager::Waves, FIELDS(waveNumber, targ, killed, targetsToKill));
KORVANE_COMPONENT(TutorialManager,
                  FIELDS(tutorialWave, index, waveChangeTimer, CompleteTimer, isDone, crossFadeMove, crossFadeLook,
                         FireText, IronText, ReloadText, SwitchText, GrenText, HealthText, FireBtn, SwitchBtn, GrenBtn,
                         skipBtn, moveArea, lookArea, joyStickBase, FPSWalker, FPSControl, trainCompDialog, fade),
                  OPERATIONS(WaveChange, IncWave, isTrainingDone, skipTraining));
KORVANE_COMPONENT(TargetAI, FIELDS(isOn, timer, isDead, waveNumber, tutManager, anim), OPERATIONS(Spawn, ApplyDamage));
KORVANE_COMPONENT(TargetDamage, FIELDS(), OPERATIONS(ApplyDamage));

// Null when the scene has no object with the tutorial tag, so callers have to check.
Ref<TutorialManager> TutorialManager::Find() {
    const Ref<SceneObject> holder = FindWithTag(Tags::kTutorial);
    return holder ? holder->Get<TutorialManager>() : nullptr;
}

void TutorialManager::OnCreate() {
    kTrainingDone.Set(1);  // entering the range is enough, so a player who quits is never sent back to it
    isDone = false;
    // Arms the first wave directly; IncWave would also report an analytics step.
    WaveChange(index);
    if (skipBtn) {
        skipBtn->SetActive(true);
        if (const auto pointer = skipBtn->Get<Animator>()) pointer->SetBool("Animate", true);
    }
    SetShown(SwitchText, true);
}

void TutorialManager::OnFrame() {
    // The pref is already 1 from OnCreate, so it is isDone that holds the exit back until the
    // training is completed or skipped.
    if (kTrainingDone.Get() == 1 && isDone) {
        CompleteTimer -= Time::Delta();
        if (CompleteTimer <= 0) {
            Time::SetScale(1);
            Scenes::Load(kMenuScene);
        }
    }
    NoticeThePlayer();
    RunWaves();
    ShowTally();
}

void TutorialManager::ShowTally() const {
    // The mission bar's count reads the targets hit of all the range's targets to hit.
    int hit = 0, toHit = 0;
    for (const Waves& wave : tutorialWave) {
        // Hits beyond the wave's goal are not counted: waves at 5 of 3 and 1 of 4 read as 4 of 7.
        hit += std::min(wave.killed, wave.targetsToKill);
        toHit += wave.targetsToKill;
    }
    *GUIManagerInGame::KilledAnimals = hit;
    *GameController::enemiesShouldDie = toHit;
}

void TutorialManager::NoticeThePlayer() {
    // The flags are tested before they are set, so a hint starts to fade on the frame after the
    // player first moves or looks. They are not cleared again here, so a hint stays away once it
    // has been understood.
    if (crossFadeMove) FadeAway(moveArea);
    if (crossFadeLook) FadeAway(lookArea);
    if (FPSControl && (FPSControl->rotationX != 0 || FPSControl->rotationY != 0)) crossFadeLook = true;
    if ((FPSWalker && FPSWalker->inputY != 0) || (joyStickBase && joyStickBase->Object().IsActive())) {
        crossFadeMove = true;
    }
}

void TutorialManager::RunWaves() {
    const int waves = static_cast<int>(std::ssize(tutorialWave));
    if (index < waves) {
        const Waves& wave = tutorialWave[index];
        // The timer runs only while the wave's goal is met, so the gap begins with the last hit
        // needed. A wave with a goal of 0 passes after the gap alone.
        if (wave.killed < wave.targetsToKill) return;
        waveChangeTimer -= Time::Delta();
        if (waveChangeTimer > 0) return;
        // With three waves, index goes from 2 to 3 here and IncWave is not called; from the next
        // frame on, the code below handles completion.
        if (++index < waves) IncWave();
        waveChangeTimer = NextWaveGap();
        return;
    }
    if (IsOpen(fade)) return;
    waveChangeTimer -= Time::Delta();
    if (waveChangeTimer > 0) return;
    isTrainingDone();
    // isTrainingDone is called again at this interval until the menu loads. It leaves
    // CompleteTimer alone, so the repeat does not put off the exit.
    waveChangeTimer = kRepeatCompletionSeconds;
}

void TutorialManager::WaveChange(int waveNo) {
    // A number outside the list arms nothing. Otherwise it has to equal index, because Spawn reads
    // the wave from there and hits would be credited to another wave.
    if (!tutorialWave.HasIndex(waveNo)) return;
    for (const Ref<TargetAI>& target : tutorialWave[waveNo].targ) target->Spawn();
}

void TutorialManager::IncWave() {
    WaveChange(index);
    const FunnelStep step = FunnelStepOfWave(index);
    AnalyticsManager::GetInstance().FunnelTutorialWithStep(step.number, step.name);
    // Each wave changes only what differs from the one before, so these steps rely on the waves
    // being played in order.
    if (index == 1) {
        SetAllShown({SwitchBtn, SwitchText}, true);
        SetAllShown({FireText, IronText, ReloadText}, false);
    } else if (index == 2) {
        SetAllShown({GrenBtn, GrenText}, true);
        SetShown(HealthText, false);
    } else if (index >= 3) {
        SetShown(FireBtn, true);
        SetShown(GrenText, false);
    }
}

void TutorialManager::isTrainingDone() {
    ExchangeStoredGuns();
    AnalyticsManager::GetInstance().FunnelTutorialWithStep(8, "wave_3_complete");
    GameState::GetInstance().isInTutorial = false;
    if (trainCompDialog) trainCompDialog->Picked("Training Complete!");
    kTrainingDone.Set(1);
    isDone = true;
}

void TutorialManager::skipTraining() {
    ExchangeStoredGuns();
    GameState::GetInstance().isInTutorial = false;
    kTrainingDone.Set(1);
    // Replaces the longer wait that follows a completed training, as no closing message is shown
    // here.
    CompleteTimer = kSkipSeconds;
    isDone = true;
    AnalyticsManager::GetInstance().TutoriaSkipped();
}

void TutorialManager::CountHit(int waveNo) {
    if (tutorialWave.HasIndex(waveNo)) ++tutorialWave[waveNo].killed;
}

void TargetAI::OnCreate() {
    FindParts();
    if (tutManager) waveNumber = tutManager->index;
}

void TargetAI::FindParts() {
    // Spawn repeats this lookup, so a target can be armed by the manager before its own OnCreate
    // has run.
    tutManager = TutorialManager::Find();
    anim = Object().GetInChildren<Animator>(Inactive::Include);
}

void TargetAI::Spawn() {
    FindParts();
    isDead = false;
    waveNumber = tutManager ? tutManager->index : 0;
    if (anim) anim->SetBool("isDead", false);
    isOn = true;
    // Each target draws its own delay, so those of one wave do not all rise together.
    timer = Random::Range(1.5f, 3.f);
}

void TargetAI::OnFrame() {
    if (!isOn) return;
    timer -= Time::Delta();
    // Set again on every frame after the delay, until a hit clears isOn.
    if (timer <= 0 && anim) anim->SetBool("TargetUp", true);
}

void TargetAI::ApplyDamage() {
    // A target counts once for each time it is armed: when one blast meets several of its parts,
    // the first call clears isOn and the rest end here.
    if (isDead || !isOn) return;
    if (tutManager) tutManager->CountHit(waveNumber);
    if (anim) {
        anim->SetBool("isDead", true);
        anim->SetBool("TargetUp", false);
    }
    isDead = true;
    isOn = false;
}

void TargetDamage::ApplyDamage() {
    // The part keeps no state of its own; a part with no TargetAI above it ignores the hit.
    if (const auto target = GetInParents<TargetAI>()) target->ApplyDamage();
}

}  // namespace korvane
