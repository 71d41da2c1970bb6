/*
 * Sorts what a blast touches and hurts, pushes or breaks it according to its kind. DeliverBlast
 * hands each collider to every route in turn, and a route returns without effect when the collider
 * is not of its kind. The routes share one BlastStep, whose list of victims keeps something with
 * several colliders from being hit repeatedly in a step. DisableBomber stands apart and works on
 * the bomber himself.
 */
#include "player/explosives/BlastRoutes.h"

#include "ai/damage/EnemyHealth.h"
#include "ai/soldiers/EnemyAI.h"
#include "ai/vehicles/CarAI.h"
#include "ai/weapons/NPCAttack.h"
#include "frontend/training/TutorialManager.h"
#include "mission/hostages/Hostages.h"
#include "mission/props/Props.h"
#include "mission/targets/Demolition.h"
#include "mission/targets/Errands.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "player/explosives/GrenadeScript.h"

namespace korvane {
namespace {

constexpr float kLift = 3;
constexpr float kHaltingAcceleration = 60;

void Push(const GrenadeScript& blast, RigidBody& body) {
    body.AddExplosionForce(blast.power, blast.Position(), blast.radius, kLift, ForceMode::Impulse);
}

void HurtEnemy(BlastStep& step, Collider& collider) {
    const auto enemy = collider.GetInParents<EnemyHealth>();
    // The claim comes after the null check, as it needs a real component. It is made on the
    // parent's health, which all of a soldier's colliders lead to.
    if (!enemy || !step.Claim(*enemy)) return;
    const Vec3 origin = step.blast.Position();
    enemy->ApplyDamage(step.blast.DamageToSoldier(enemy->hitPoints, enemy->Position()), origin, origin, false);
}

void ThrowBody(BlastStep& step, Collider& collider) {
    const auto body = collider.Body();
    // One named body of the skeleton takes the push, so the force does not grow with the number of
    // limbs in range.
    if (body && body->Object().Name().ends_with("Spine2")) Push(step.blast, *body);
}

void KillHostages(BlastStep&, Collider& collider) {
    // A single hostage in range costs all of them. Trigger volumes do not count as being hit.
    if (collider.GetInParents<HostageScript>() && !collider.isTrigger) HostageManager::Instance()->KillAll();
}

void WreckThings(BlastStep& step, Collider& collider) {
    constexpr float kDamageToProps = 1000, kDamageToVehicles = 300;
    if (const auto piece = collider.Get<Hit>()) piece->Blast();
    if (const auto prop = collider.Get<BreakableObject>()) prop->ApplyDamage(kDamageToProps);
    if (const auto target = collider.GetInParents<DestructableObject>()) target->Destruct();
    // The claim limits a car to 300 a step. The calls above make no claim and are repeated for
    // each matching collider.
    if (const auto car = collider.Get<CarDamage>(); car && step.Claim(*car)) car->Hit(kDamageToVehicles);
}

void KnockDownTargets(BlastStep& step, Collider& collider) {
    const auto target = collider.GetInParents<TargetAI>();
    if (target && collider.Get<TargetDamage>() && step.Claim(*target)) target->ApplyDamage();
}

/// Each is offered every collider, and takes what is of its kind.
constexpr void (*kRoutes[])(BlastStep&, Collider&) = {HurtEnemy, KillHostages, ThrowBody, WreckThings,
                                                      KnockDownTargets};

}  // namespace

bool BlastStep::Claim(const Component& victim) {
    // Victims are told apart by address. The list lives as long as its step, so the same victim
    // can be claimed again in the next one.
    if (std::ranges::find(victims, &victim) != victims.end()) return false;
    victims.push_back(&victim);
    return true;
}

void DeliverBlast(BlastStep& step, Collider& collider) {
    for (const auto route : kRoutes) route(step, collider);
}

void DisableBomber(SceneObject& bomber) {
    if (const auto agent = bomber.Get<NavAgent>()) {
        // High acceleration lets the zero speed take hold quickly instead of letting him glide on.
        agent->acceleration = kHaltingAcceleration;
        agent->speed = 0;
    }
    const Ref<Component> parts[] = {bomber.Get<EnemyAI>(), bomber.Get<NPCAttack>(), bomber.Get<CharacterController>()};
    for (const auto& part : parts) {
        if (part) part->SetEnabled(false);
    }
    // Death comes last, after his thinking, attack and controller have been switched off.
    if (const auto health = bomber.Get<EnemyHealth>()) health->Die();
}

}  // namespace korvane
