/*
 * Runs an explosive from launch or trigger to the end of its blast. Contact or one of the Explode
 * operations arms it, and OnPhysicsStep then burns the fuse until GoOff marks it broken and
 * gathers the colliders in range. From then on RunWindow works through that same list each step,
 * hurting the player directly and passing the rest to DeliverBlast. When the window closes the
 * effect is destroyed, and so is the object, unless it is a car.
 */
#include "player/explosives/GrenadeScript.h"

#include "platform/core/Time.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Canvas.h"
#include "player/body/FPSPlayer.h"
#include "player/explosives/BlastRoutes.h"
#include "player/hud/EdgeIndicators.h"
#include "state/GameState.h"
#include "state/Layers.h"
#include "state/SoundEffects.h"

namespace korvane {
namespace {

// The level's own geometry is left out of the search, so it never reaches the routes.
constexpr LayerMask kBlastMask = ~LayerMask{Layers::kWorld};
constexpr float kGrenadeDamage = 1000;
constexpr float kChargeDamage = 4500;
constexpr float kMineDamage = 150;
constexpr float kRocketShare = 0.5f;  // of the player's maximum
constexpr float kWarningRadii = 2;

}  // namespace

KORVANE_COMPONENT(GrenadeScript,
                  FIELDS(isEnemyGrenade, isC4, isLandmine, isSuicideBomber, isCar, isBazooka, player, grenade, force,
                         forceDirection, explodeTimer, isTrigger, broken, forceTimer, power, radius, damageMultiplier,
                         explosion, explosionSound, collideThudSound, indicatorCanvas),
                  OPERATIONS(ExplodeBomber, ExplodeC4, ExplodeLandMine, ExplodeCar, ExplodeBazooka));

bool GrenadeScript::IsThrown() const { return !isC4 && !isLandmine && !isSuicideBomber && !isCar && !isBazooka; }

// The floor of 1 avoids dividing by zero and keeps a very close blast from exceeding full damage
// before the multiplier.
float GrenadeScript::DistanceTo(Vec3 where) const { return std::max(1.f, Distance(Position(), where)); }

float GrenadeScript::DamageToSoldier(float hitPoints, Vec3 where) const {
    // A soldier with 100 hit points at distance 4 takes 25 a step with a multiplier of 1.
    if (isEnemyGrenade || isSuicideBomber) return hitPoints / DistanceTo(where) * damageMultiplier;
    return isC4 ? kChargeDamage : isLandmine ? kMineDamage : kGrenadeDamage;
}

float GrenadeScript::DamageToPlayer(float maximumHitPoints, Vec3 where) const {
    // A rocket takes half the maximum at whatever distance. Otherwise a player with a maximum of
    // 100 loses 25 at distance 4.
    return isBazooka ? maximumHitPoints * kRocketShare : maximumHitPoints / DistanceTo(where);
}

void GrenadeScript::Detonate() {
    isTrigger = true;
    // A negative fuse is already burnt, so the next physics step goes straight to GoOff.
    explodeTimer = -1;
}

void GrenadeScript::HideCanvas() {
    if (const auto canvas = GetInChildren<Canvas>()) canvas->SetEnabled(false);
}

void GrenadeScript::HideRenderers() {
    for (const auto& renderer : Object().GetAllInChildren<Renderer>()) renderer->SetEnabled(false);
}

void GrenadeScript::ExplodeBomber() {
    if (!isSuicideBomber) return;
    Detonate();
    HideCanvas();
    DisableBomber(Object());
}

void GrenadeScript::ExplodeC4() {
    Detonate();
    HideCanvas();
    HideRenderers();
}

void GrenadeScript::ExplodeLandMine() {
    Detonate();
    HideRenderers();
}

void GrenadeScript::ExplodeCar() {
    Detonate();
    HideCanvas();
    // A car's object outlasts its blast, so its body is handed over to physics to fall as a wreck.
    if (const auto wreck = GetInChildren<RigidBody>()) {
        wreck->isKinematic = false;
        wreck->useGravity = true;
    }
}

void GrenadeScript::OnContactEnter(const Contact& contact) {
    // Touching something merely arms it; a fuse above zero still has to burn. A bomber and a C4
    // charge wait for their operation.
    if (!isSuicideBomber && !isC4) isTrigger = true;
    // The exchange stands last so that a touch of something other than the world does not use up
    // the one thud.
    if (isEnemyGrenade && contact.other.Object().Layer() == Layers::kWorld && !std::exchange(thudPlayed, true)) {
        PlayEffectAt(collideThudSound, Position());
    }
}

void GrenadeScript::OnPhysicsStep() {
    if (std::exchange(grenade, false)) Launch();
    if (isTrigger && !broken) {
        explodeTimer -= Time::Delta();
        if (explodeTimer <= 0) GoOff();
    }
    // This is a separate test because GoOff may just have set the flag, in which case the first
    // step of the window runs at once.
    if (!broken) {
        if (IsThrown()) WarnPlayer();
    } else if (explosionInstance) {
        RunWindow();
    }
}

void GrenadeScript::Launch() {
    if (player) forceDirection = player->Forward();
    // Multiplying by the step turns a force into the impulse it would give in one step: 200 over
    // 0.02 seconds is 4.
    Get<RigidBody>()->AddForce(forceDirection * force * Time::kPhysicsStep, ForceMode::Impulse);
}

void GrenadeScript::WarnPlayer() const {
    const auto target = FPSPlayer::Find();
    const auto indicators = CanvasGrenadeEffects::Instance();
    if (!target || !indicators || GameState::GetInstance().currentMission == k_Tutorial) return;
    // The warning reaches twice as far as the blast: 30 for a radius of 15.
    if (Distance(target->Position(), Position()) < kWarningRadii * radius) indicators->PointAt(Position());
}

void GrenadeScript::GoOff() {
    broken = true;
    isTrigger = false;
    explosionInstance = Spawn(explosion, Position());
    // A car gathers no colliders and plays no sound here, so its window just times the effect.
    if (!isCar) {
        PlayEffectAt(explosionSound, Position());
        objectsInRange = Physics::OverlapSphere(Position(), radius, kBlastMask);
    }
    if (!isSuicideBomber && !isC4) {
        if (const auto shell = GetInChildren<MeshRenderer>()) shell->SetEnabled(false);
    }
    if (indicatorCanvas) indicatorCanvas->Destroy();
}

void GrenadeScript::RunWindow() {
    forceTimer -= Time::Delta();
    if (forceTimer < 0) {
        explosionInstance->Destroy();
        if (!isCar) Object().Destroy();
        return;
    }
    // A new record each step empties the list of victims, so a soldier who stays in the list can
    // be hurt again.
    BlastStep step{*this};
    for (const Ref<Collider>& collider : objectsInRange) {
        // The list was made when the blast began, and things in it may have been destroyed since.
        if (!collider) continue;
        if (const auto victim = collider->Get<FPSPlayer>()) {
            const float damage = DamageToPlayer(victim->maximumHitPoints, victim->Position());
            // The flag belongs to the grenade and not to the step, which limits the player to one
            // hit over the whole window.
            if (std::exchange(oncePlayerDam, false)) victim->ApplyDamage(damage, false);
        } else {
            DeliverBlast(step, *collider);
        }
    }
    // Clearing waits until the loop is over, since emptying the list inside it would break the
    // iteration.
    if (step.spent) objectsInRange.clear();
}

}  // namespace korvane
