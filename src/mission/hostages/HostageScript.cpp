/*
 * Takes a hostage from captivity to his exit through the states TiedUp, StandTransition, Running
 * and StandIdle. The player frees him by holding inside his trigger, after which the animator
 * decides when he may run. If the countdown runs out first, the soldiers are sent after him.
 * Damage and the manager's KillAll both end in Die, which reports to HostageManager.
 */
#include "ai/damage/Corpses.h"
#include "ai/soldiers/EnemyAI.h"
#include "mission/helpers/FadeOut.h"
#include "mission/hostages/Hostages.h"
#include "mission/minimap/MapMarker.h"
#include "mission/script/Script.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Slider.h"
#include "state/SoundEffects.h"
#include "state/Tags.h"

namespace korvane {

using enum HostageScript::HostageState;

KORVANE_ENUM(HostageScript::HostageState, TiedUp, StandTransition, Running, StandIdle);
KORVANE_COMPONENT(HostageScript,
                  FIELDS(KORVANE_TIMED_GOAL_FIELDS, hostageState, target, speed, rescuableHostage, hitPoints,
                         maxHitPoints, dead, animator, agent, blindFoldObj, sittingCollider, standingCollider,
                         healthSlider, fadeOut, dieSound),
                  OPERATIONS(ReleaseHostage, Die));

void HostageScript::OnCreate() {
    TimedGoal::OnCreate();
    sittingCollider->SetEnabled(true);
    standingCollider->SetEnabled(false);
    // The agent stops within 1 of its destination, inside the arrival distance of 2 that RunOn
    // tests, so he counts as arrived before the agent halts.
    agent->stoppingDistance = 1;
    agent->speed = speed;
    agent->SetEnabled(false);
}

void HostageScript::OnFrame() {
    // Damage can push hitPoints below zero, so the fill is held at 0. With the default values a
    // captive shows 10 / 100 = 0.1.
    healthSlider->fillAmount = std::max(hitPoints / maxHitPoints, 0.f);
    if (dead) return;

    if (hostageState == TiedUp) {
        // The order matters: CountDown runs only while the countdown is on, and enemiesActivated
        // is set only when CountDown returns false. The soldiers are therefore sent once per
        // hostage.
        if (IsCountingDown() && !CountDown() && !std::exchange(enemiesActivated, true)) ActivateEnemies();
    } else if (hostageState == StandTransition) {
        // The animator moves on by itself once he is on his feet.
        if (animator->GetInt("state") == static_cast<int>(Running)) SwitchState(Running);
    } else if (hostageState == Running) {
        RunOn();
    }
}

void HostageScript::OnTriggerStay(Collider& other) {
    // Hold comes last, so it is called only for the player, and only while this hostage is active
    // and alive.
    if (activated && !dead && IsPlayer(other) && Hold()) ReleaseHostage();
}

void HostageScript::ActivateEnemies() {
    for (const Ref<EnemyAI>& soldier : FindComponents<EnemyAI>()) {
        if (soldier->isStaticEnemy || soldier->dead) continue;
        soldier->target = &Object();
        soldier->targetTag = Object().Tag();
        soldier->targetPlayer = false;
        soldier->GoToAttack();
    }
}

void HostageScript::ReleaseHostage() {
    // Lets a release count once, as SwitchState leaves TiedUp right away.
    if (hostageState != TiedUp || dead) return;
    SwitchState(StandTransition);
    HostageManager::Instance()->HostagesSaved();
    if (!rescuableHostage) return;
    EnableHealth();
    if (Script::Mission() == k_PathwayRescue_Hostage) Script::Show({1});
}

void HostageScript::SwitchState(HostageState newState) {
    hostageState = newState;
    // The animator shares the enum's numbers. OnFrame waits for it to read 2, the value of
    // Running, which HostageStandup writes when the standing animation ends. Reordering the enum
    // would break that handover.
    animator->SetInt("state", static_cast<int>(newState));
    if (newState == StandTransition) {
        // Clearing this stops OnTriggerStay from offering the release again.
        activated = false;
        slider->Object().Parent()->SetActive(false);
        blindFoldObj->SetActive(false);
        if (const auto marker = Get<MapMarker>()) marker->kind = MapMarker::Kind::Friend;
        return;
    }
    sittingCollider->SetEnabled(false);
    standingCollider->SetEnabled(true);
    agent->SetEnabled(newState == Running);
    // The destination is set once, after the agent has been switched on, so a target that moves
    // later is not followed. In StandIdle the agent is off and the health bar is hidden.
    newState == Running ? void(agent->SetDestination(target->Position())) : ShowHealth(false);
}

void HostageScript::EnableHealth() {
    hitPoints = maxHitPoints;
    ShowHealth(true);
}

void HostageScript::ShowHealth(bool shown) const { healthSlider->Object().Parent()->SetActive(shown); }

void HostageScript::RunOn() {
    constexpr float kArrival = 2;
    if (Distance(Position(), target->Position()) < kArrival) {
        rescuableHostage ? SwitchState(StandIdle) : Object().Destroy();
    }
    if (rescuableHostage) AskPlayerToStayClose();
}

void HostageScript::AskPlayerToStayClose() {
    constexpr float kCloseEnough = 15;
    const Ref<SceneObject> player = FindWithTag(Tags::kPlayer);
    // The timer starts at 15 and falls only while he runs, whether or not the player is near. The
    // first reminder thus waits about 15 seconds, but a player who strays after that is told at
    // once.
    if (player && msgWaitTimer <= 0 && Distance(Position(), player->Position()) > kCloseEnough) {
        msgWaitTimer = kReminderSeconds;
        Script::Notify("Stay close to the hostage!", 1);
    }
    msgWaitTimer -= Time::Delta();
}

void HostageScript::ApplyDamage(float damage, bool shotByPlayer) {
    constexpr float kDyingSeconds = 0.25f;
    // With 100 points and hits of 60, the first leaves 40, the second leaves -20 and he still
    // runs; the third stops him and calls Die a quarter of a second later. Only hits that arrive
    // with no points left decide friendlyFire, and once set it stays set.
    if (hitPoints > 0) {
        hitPoints -= damage;
        return;
    }
    friendlyFire |= shotByPlayer;
    StopDead();
    CallAfter(kDyingSeconds, "Die", &HostageScript::Die);
}

void HostageScript::StopDead() {
    sittingCollider->SetEnabled(false);
    standingCollider->SetEnabled(false);
    agent->SetEnabled(false);
}

void HostageScript::Die() {
    // Several late hits can each schedule a call, and KillAll may come in between, so only the
    // first call goes through.
    if (std::exchange(dead, true)) return;
    // Needed here too, because KillAll reaches Die without passing through ApplyDamage.
    StopDead();
    ShowHealth(false);
    slider->Object().SetActive(false);
    PlayEffectAt(dieSound, Position());
    Collapse(Object(), -Forward());
    fadeOut->EnableFading();
    HostageManager::HostageDied(friendlyFire);
}

}  // namespace korvane
