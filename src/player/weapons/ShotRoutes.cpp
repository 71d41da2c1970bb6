/*
 * Takes a player's shot to the component that should suffer it, and disturbs soldiers who are near
 * a point or are walked into. DeliverShot goes down a constant table that pairs layers with
 * handlers; a handler looks for its receiver, acts on it if found and reports whether it was
 * there. The traits of the row that took the shot then decide the answer. No state is kept between
 * calls.
 */
#include "player/weapons/ShotRoutes.h"

#include "ai/damage/CharacterDamage.h"
#include "ai/soldiers/EnemyAI.h"
#include "ai/vehicles/CarAI.h"
#include "frontend/training/TutorialManager.h"
#include "mission/bombs/Bombs.h"
#include "mission/hostages/Hostages.h"
#include "mission/mines/LandMines.h"
#include "mission/props/Props.h"
#include "mission/targets/Errands.h"
#include "platform/scene/Scenes.h"
#include "state/Layers.h"

namespace korvane {
namespace {

constexpr float kStartleShare = 1 / 1.75f;

bool HitEnemyBody(const PlayerShot& shot) {
    const auto enemy = shot.struck.GetInParents<EnemyHealth>();
    if (enemy) enemy->ApplyDamage(shot.damage, shot.direction, shot.eye, false);
    return bool(enemy);
}

// Looks on the struck object itself, not its parents. Without a head component there, the shot
// passes on to HitHostage, the next row of the same layer.
bool HitEnemyHead(const PlayerShot& shot) {
    const auto head = shot.struck.Get<CharacterDamageHead>();
    if (head) head->ApplyDamage(shot.damage, kZero, shot.eye);
    return bool(head);
}

bool HitHostage(const PlayerShot& shot) {
    const auto hostage = shot.struck.GetInParents<HostageScript>();
    if (hostage) hostage->ApplyDamage(shot.damage, true);
    return bool(hostage);
}

// For receivers that take an amount. They get plainDamage, so the bonuses meant for people do not
// apply.
template <class Thing, auto Hurt = &Thing::ApplyDamage>
bool HitThing(const PlayerShot& shot) {
    const auto thing = shot.struck.GetInParents<Thing>();
    if (thing) std::invoke(Hurt, *thing, shot.plainDamage);
    return bool(thing);
}

// For receivers that take no amount: one shot sets them off, however weak it is.
template <class Thing, auto SetOff>
bool SetOffThing(const PlayerShot& shot) {
    const auto thing = shot.struck.GetInParents<Thing>();
    if (thing) std::invoke(SetOff, *thing);
    return bool(thing);
}

// Bit flags, so a row may combine them.
enum RouteTrait { kCountsAsHit = 1, kGunsOnly = 2 };

/// Of the routes of the struck object's layer, the first that finds its receiver takes the shot.
constexpr struct {
    int layer;
    bool (*deliver)(const PlayerShot&);
    int traits;
} kRoutes[] = {
    {Layers::kEnemies, HitEnemyBody, kCountsAsHit},
    {Layers::kHeadsAndHostages, HitEnemyHead, kCountsAsHit},
    {Layers::kHeadsAndHostages, HitHostage, 0},
    {Layers::kLooseProps, HitThing<AppleFall>, 0},
    {Layers::kWorld, SetOffThing<BombScript, &BombScript::ForceExplode>, kGunsOnly},
    {Layers::kWorld, SetOffThing<MineScript, &MineScript::ForceExplode>, kGunsOnly | kCountsAsHit},
    {Layers::kWorld, SetOffThing<DestructableObject, &DestructableObject::Destruct>, kGunsOnly},
    {Layers::kVehicles, HitThing<CarDamage, &CarDamage::Hit>, 0},
    {Layers::kBreakables, HitThing<BreakableObject>, kGunsOnly | kCountsAsHit},
    {Layers::kBreakables, HitThing<DetonatingProp>, kGunsOnly},
    {Layers::kTargets, SetOffThing<TargetDamage, &TargetDamage::ApplyDamage>, kCountsAsHit},
};

}  // namespace

bool DeliverShot(const PlayerShot& shot) {
    for (const auto& route : kRoutes) {
        // Skipped rows do not end the search. A blade on a breakable passes over both rows of that
        // layer, as both are for guns only, and the answer is false.
        if (route.layer != shot.struck.Layer() || (shot.melee && (route.traits & kGunsOnly))) continue;
        // The first receiver ends the search even when its row does not count: a shot hostage is
        // hurt, yet the answer is false.
        if (route.deliver(shot)) return route.traits & kCountsAsHit;
    }
    return false;
}

void StartleSoldiersNear(Vec3 point) {
    for (const auto& soldier : FindComponents<EnemyAI>()) {
        const float range = soldier->isStealthMode ? soldier->dontComeCloserRange : soldier->deathRange;
        const bool calm = soldier->IsLive() && !soldier->IsAttacking();
        // The share is about 0.57, so a soldier whose range is 35 reacts to points nearer than 20.
        // The dead and those already attacking are left alone.
        if (calm && Distance(soldier->Position(), point) < range * kStartleShare) soldier->LookingAround();
    }
}

void BumpInto(SceneObject& object) {
    const auto soldier = object.Get<EnemyAI>();
    if (soldier && soldier->IsLive() && soldier->isStealthMode) soldier->GoToAttack();
}

}  // namespace korvane
