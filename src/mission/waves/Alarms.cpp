/*
 * Turns enemy soldiers on the player or on hostages, and can kill every soldier left. The three
 * alarms pick their soldiers from LivingSoldiers and give the orders through SendAfter. They also
 * set alarmRaised, which outlasts the call: soldiers outfitted afterwards read it and go for the
 * player instead of their own orders.
 */
#include "ai/damage/CharacterDamage.h"
#include "ai/soldiers/EnemyAI.h"
#include "ai/soldiers/EnemyAINew.h"
#include "mission/GameController.h"
#include "mission/script/Script.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "state/Tags.h"

namespace korvane {
namespace {

constexpr float kSeesEverything = 999;

void SoundSiren(int soundEffectIndex) {
    // A negative index means an alarm without a sound.
    if (soundEffectIndex >= 0) Script::LoopEffect(soundEffectIndex, 1);
}

void SendAfter(EnemySoldier& soldier, SceneObject& victim) {
    // The target, its tag and the player flag describe the same victim and must change together,
    // before the soldier is told to attack.
    soldier.target = victim;
    soldier.targetTag = victim.Tag();
    soldier.targetPlayer = victim.HasTag(Tags::kPlayer);
    soldier.attackRange = kSeesEverything;
    soldier.GoToAttack();
}

/// The soldiers still standing. A fallen one keeps his tag, but lies among the dead bodies.
List<Ref<SceneObject>> LivingSoldiers() {
    List<Ref<SceneObject>> living = FindAllWithTag(Tags::kEnemySoldier);
    std::erase_if(living, [](const Ref<SceneObject>& soldier) {
        return soldier->Parent() && soldier->Parent()->HasTag(Tags::kDeadBodies);
    });
    return living;
}

/// The nearest soldier, if he is one who can go there.
Ref<EnemyAI> ExecutionerOf(const SceneObject& hostage) {
    const auto soldiers = LivingSoldiers();
    const auto distance = [&](const Ref<SceneObject>& soldier) {
        return Distance(soldier->Position(), hostage.Position());
    };
    const auto nearest = std::ranges::min_element(soldiers, {}, distance);
    // The check for the end comes first because the list may be empty. Only the nearest soldier is
    // considered: if he is static at 8 metres, a patroller at 12 is not sent in his place.
    const Ref<EnemyAI> patroller = nearest == soldiers.end() ? nullptr : (*nearest)->GetInParents<EnemyAI>();
    return patroller && !patroller->isStaticEnemy ? patroller : nullptr;
}

}  // namespace

void GameController::RaiseAlarm(int soundEffectIndex) {
    alarmRaised = true;
    for (const Ref<SceneObject>& living : LivingSoldiers()) {
        const Ref<EnemySoldier> patroller = living->GetInParents<EnemyAI>();
        // The tagged object may sit below the one with the AI, and a soldier has one of two kinds
        // of AI, so both are looked for upwards.
        const Ref<EnemySoldier> soldier = patroller ? patroller : living->GetInParents<EnemyAINew>();
        if (soldier) SendAfter(*soldier, *player1);
    }
    SoundSiren(soundEffectIndex);
}

void GameController::RaiseAlarmHostage(int soundEffectIndex) {
    if (Script::AllHostagesSaved() || Script::CurrentHostagesSaved()) return;
    alarmRaised = true;
    const Ref<SceneObject> hostage = Script::CurrentHostage();
    // Here the alarm is already raised but no siren sounds, whereas the return above leaves the
    // alarm untouched.
    if (!hostage) return;
    if (const auto soldier = ExecutionerOf(*hostage)) SendAfter(*soldier, *hostage);
    SoundSiren(soundEffectIndex);
}

void GameController::RaiseAlarmAllHostages(int soundEffectIndex) {
    if (Script::AllHostagesSaved()) return;
    alarmRaised = true;
    for (const Ref<SceneObject>& hostage : Script::ActiveHostages()) {
        const Ref<EnemyAI> soldier = ExecutionerOf(*hostage);
        // A soldier can be the nearest to several hostages. If they share a tag, he keeps the
        // first one he was sent after and is not turned round by the next, nor by a repeated
        // alarm.
        if (soldier && soldier->targetTag != hostage->Tag()) SendAfter(*soldier, *hostage);
    }
    SoundSiren(soundEffectIndex);
}

void GameController::KillAllSoldiers() {
    for (const Ref<SceneObject>& soldier : FindAllWithTag(Tags::kEnemySoldier)) {
        Log::Info("My Name = {} , My Parent = {}", soldier->Name(), soldier->Parent() ? soldier->Parent()->Name() : "");
    }
    // The log above lists the fallen too, but only the living are killed. Their list is complete
    // before the first one dies, so the deaths do not disturb the loop.
    for (const Ref<SceneObject>& soldier : LivingSoldiers()) {
        if (const auto damage = soldier->GetInParents<CharacterDamage>()) damage->Die();
    }
}

}  // namespace korvane
