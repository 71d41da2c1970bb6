/*
 * Runs the planted charges and the manager that counts them. A charge ends in one of two ways,
 * defused by the player or exploded by its countdown or an enemy, and reports either to the
 * manager. The manager completes the objective once all are defused, while a single explosion
 * fails the mission.
 */
#include "mission/bombs/Bombs.h"

#include "mission/minimap/MapMarker.h"
#include "mission/script/Script.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Slider.h"
#include "player/explosives/GrenadeScript.h"
#include "state/Tags.h"
#include "state/Translate.h"

namespace korvane {

using namespace Script;

KORVANE_COMPONENT(BombScript, FIELDS(KORVANE_TIMED_GOAL_FIELDS, timerText, redLight, greenLight),
                  OPERATIONS(ForceExplode));
KORVANE_COMPONENT(BombManager, FIELDS(bombWaves, waveTimers, playerDeathBomb, currentWave, activeInScene),
                  OPERATIONS(ActivateBombs, IncreaseBombTime));

void BombScript::OnFrame() {
    if (IsCountingDown() && !CountDown()) ForceExplode();
}

void BombScript::ShowTime() { timerText->text = timerString; }

void BombScript::OnTriggerStay(Collider& other) {
    constexpr float kLeastAngle = 30, kGreatestAngle = 50;
    if (!activated || !IsPlayer(other)) return;

    // Both bounds are excluded: 40 degrees counts as holding, 30 or 50 does not. Turning out of
    // the range even briefly loses the progress made.
    const float angle = Angle(other.Forward(), Position() - other.Position());
    if (angle <= kLeastAngle || angle >= kGreatestAngle) return ResetHold();
    if (Hold()) Defuse();
}

void BombScript::Defuse() {
    // From here on OnTriggerStay ignores the player, so a charge cannot be defused twice.
    activated = false;
    redLight->SetActive(false);
    greenLight->SetActive(true);
    timerText->color = Color::Rgb(90, 255, 110);
    timerText->text = Translate("Diffused");
    Get<SoundSource>()->Stop();
    if (const auto marker = GetInChildren<MapMarker>()) marker->Remove();
    BombManager::Instance()->BombDiffused();
}

void BombScript::ForceExplode() {
    activated = false;
    Get<SoundSource>()->Stop();
    Get<GrenadeScript>()->ExplodeC4();
    BombManager::Instance()->ExplodeBomb();
}

void BombScript::StrikeByEnemy() {
    activated = true;
    // A value below zero counts as time run out, so OnFrame takes the usual path to ForceExplode.
    timerValue = -1;
}

void BombManager::OnCreate() {
    instance = this;
    Gather(bombWaves);
    activeInScene = Mission() == k_TunnelBombs;
}

void BombManager::ActivateBombs(int waveNumber) {
    // The first wave, number 0, comes without the message, which speaks of more explosives.
    if (ActivateWave(waveNumber) && waveNumber != 0) Notify("Hurry up! More explosives need to be diffused.", 0);
}

void BombManager::BombDiffused() {
    // The count must come first, or the last charge would not complete the objective.
    CountOneDone();
    if (AreAllDone()) Complete(1);
    ShowTally("Bombs Diffused");
    EndLowTimeWarning();
}

void BombManager::ExplodeBomb() const {
    if (const auto player = FindWithTag(Tags::kPlayer); player && playerDeathBomb) {
        playerDeathBomb->SetPosition(player->Position());
        playerDeathBomb->Get<GrenadeScript>()->isTrigger = true;
    }
    // The mission fails even if there is no player or no playerDeathBomb to set off.
    FailNow();
}

}  // namespace korvane
