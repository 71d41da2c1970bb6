/*
 * Gives soldiers their thrown grenades and rockets. A throw spawns a grenade and fills in its
 * settings at once, with a force that depends on where the target is. A rocket's direction is
 * fixed when firing is ordered, but it is spawned only after the wait. From then on the rocket's
 * trigger either sets it off at first contact or removes it when its time is up.
 */
#include "ai/weapons/Launchers.h"

#include "ai/common/Soldier.h"
#include "ai/weapons/Gunfire.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Registration.h"
#include "player/explosives/GrenadeScript.h"
#include "state/SoundEffects.h"

namespace korvane {

KORVANE_COMPONENT(GrenadeThrow, FIELDS(GrenadeObject, shootPointObject));
KORVANE_COMPONENT(BazookaFire, FIELDS(rocket, firePosition, launchSound, force, accuracy));
KORVANE_COMPONENT(BazookaTrigger, FIELDS(triggered));

void GrenadeThrow::ThrowGrenade(const SceneObject& target, float radius, float DMG) {
    constexpr float kShortestThrow = 5, kForceAMetre = 40, kFuseSeconds = 4;

    Log::Info("***Throwing Grenade***");
    const Vec3 way = target.Position() - shootPointObject->Position();
    if (Length(way) <= kShortestThrow) return;

    GrenadeScript& grenade =
        *Spawn(GrenadeObject, shootPointObject->Position(), shootPointObject->Rotation()).Get<GrenadeScript>();
    grenade.player = shootPointObject;
    grenade.forceDirection = shootPointObject->Forward();
    // A level target 10 away gets 10 * 40 = 400; if it stands 2 higher at the same distance, it
    // gets 420.
    grenade.force = Length(way) * (way.y + kForceAMetre);
    grenade.radius = radius;
    grenade.damageMultiplier = DMG;
    grenade.explodeTimer = kFuseSeconds;
    grenade.isEnemyGrenade = true;
    grenade.grenade = true;
}

void BazookaFire::FireBazooka(Vec3 aimPoint, Ref<SceneObject> trans, float wait) {
    // A target that moves during the wait is not followed.
    Start(Launch(aimPoint + CalculateInaccuracy() - trans->Position(), trans, wait));
}

Vec3 BazookaFire::CalculateInaccuracy() const {
    constexpr float kWidthFactor = 4;
    const Ref<Soldier> owner = Get<Soldier>();
    // The miss runs along the world's right axis, not the shooter's. At an accuracy of 75 it
    // reaches up to 50 * 4 / 75, about 2.7 target widths, to either side.
    return owner->AimsAtPlayer() && accuracy < 100 ? kRight * DrawStray(*owner->target, accuracy, kWidthFactor) : kZero;
}

// The parameters are taken by value because the routine outlives the call that starts it.
Routine BazookaFire::Launch(Vec3 direction, Ref<SceneObject> trans, float wait) {
    co_await Seconds(wait);
    const SceneObject& launched = Spawn(rocket, firePosition->Position(), trans->Rotation());
    launched.Get<RigidBody>()->AddForce(direction * Time::Delta() * force, ForceMode::Impulse);
    PlayEffectAt(launchSound, Position());
}

void BazookaTrigger::OnCreate() {
    constexpr float kLifeSeconds = 3;
    // One that has gone off is cleared away by its explosive, together with its fire and smoke.
    CallAfter(kLifeSeconds, [this] {
        if (!triggered) Object().Destroy();
    });
}

void BazookaTrigger::OnTriggerEnter(Collider&) {
    // The flag is set before the explosion, so a rocket touching several colliders goes off once.
    if (!std::exchange(triggered, true)) Get<GrenadeScript>()->ExplodeBazooka();
}

}  // namespace korvane
