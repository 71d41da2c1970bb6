/*
 * Gives scenery its reactions to damage. Harm comes in through ApplyDamage, and the blast of a
 * mine or barrel passes it on to other props the same way, so one explosion can set off the next.
 * The burning prop works frame by frame: it loses hit points while its flame is on, and once
 * broken it keeps pushing the bodies it found at that moment. The mine and the barrel run a single
 * delayed blast as a routine, guarded by `detonated`. Exploding props are hidden first and
 * destroyed later, which leaves time for their effects.
 */
#include "mission/props/Props.h"

#include "platform/core/Log.h"

#include "ai/cover/CoverParent.h"
#include "ai/cover/CoverPointsManager.h"
#include "ai/damage/EnemyHealth.h"
#include "mission/hostages/Hostages.h"
#include "mission/targets/Demolition.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/ParticleEmitter.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "player/body/FPSPlayer.h"
#include "player/body/WorldRecenter.h"
#include "state/Layers.h"
#include "state/SoundEffects.h"

namespace korvane {
namespace {

constexpr float kLift = 3;
constexpr float kLowestPitch = 0.75f;

void PlayOwnSound(const Component& prop, float lowestPitch) {
    const Ref<SoundSource> source = prop.Get<SoundSource>();
    if (!source) return;
    // The time scale is a factor of the pitch, so slow motion also deepens the sound.
    source->pitch = Random::Decoration().Range(lowestPitch, 1.f) * Time::Scale();
    PlayEffect(*source);
}

// Switches off the mesh and the colliders but leaves the object active, because its sound and its
// timers still have to run.
void HideBody(const Component& prop) {
    if (const auto mesh = prop.Get<MeshRenderer>()) mesh->SetEnabled(false);
    for (const Ref<Collider>& collider : prop.Object().GetAll<Collider>()) collider->SetEnabled(false);
}

}  // namespace

KORVANE_COMPONENT(BreakableObject,
                  FIELDS(hitPoints, flameThresh, rateOfDecay, flame, explosion, explosionSound, power, radius,
                         forceTimer, broken),
                  OPERATIONS(ApplyDamage));
KORVANE_COMPONENT(MineExplosion, FIELDS(KORVANE_DETONATING_FIELDS, isRadiusCollider, initPosMask, beepFx),
                  OPERATIONS(ApplyDamage));
KORVANE_COMPONENT(ExplosiveObject, FIELDS(KORVANE_DETONATING_FIELDS, hitPoints, explosionHeight, shockwaveHeight),
                  OPERATIONS(ApplyDamage));
KORVANE_COMPONENT(AppleFall, OPERATIONS(ApplyDamage));
KORVANE_COMPONENT(DamageZone, FIELDS(damage, delay));

// The burning prop

void BreakableObject::ApplyDamage(float damage) {
    // Hits that arrive after the break must not spawn a second explosion.
    if (broken) return;
    hitPoints -= damage;
    // The flame is lit only between zero and the threshold. With the defaults, a hit of 60 leaves
    // 90 of 150, which is under 100, so it lights; OnFrame then takes 40 a second and the prop
    // breaks after about 2.25 seconds.
    if (flame) flame->SetActive(hitPoints > 0 && hitPoints <= flameThresh);
    if (hitPoints <= 0) Break();
}

void BreakableObject::Break() {
    broken = true;
    if (explosion) {
        explosionInstance = &Spawn(explosion, Position());
        DetectBodies();
        Log::Info("detect");
        PlayEffectAt(explosionSound, Position());
    }
    PlayOwnSound(*this, 0.95f);
    HideBody(*this);
}

// Called once, at the break. The later frames work on this same list, so a body that comes near
// afterwards is not pushed.
void BreakableObject::DetectBodies() {
    objectsInRange = Physics::OverlapSphere(Position(), radius, ~LayerMask{Layers::kWorld, Layers::kVehicles});
}

void BreakableObject::OnFrame() {
    if (flame && flame->IsActive()) ApplyDamage(rateOfDecay * Time::Delta());
    // A frozen clock would not move `forceTimer`, yet impulses would pile up with each frame, so a
    // paused frame does nothing.
    if (!broken || !explosion || Time::Delta() == 0) return;

    forceTimer -= Time::Delta();
    if (forceTimer < 0) return ClearAway();
    for (const Ref<Collider>& collider : objectsInRange) {
        // The list is kept for seconds, and something in it may have been destroyed meanwhile.
        if (collider) Blast(*collider);
    }
}

// Runs for each collider on each frame until `forceTimer` runs out, so the pushes add up while the
// player's damage needs its own once-only flag.
void BreakableObject::Blast(Collider& collider) {
    constexpr float kHurtsPlayerWithin = 6, kDamageToSoldiers = 1000;
    if (const auto player = collider.Get<FPSPlayer>()) {
        const float distance = Distance(player->Position(), Position());
        // The distance is tested first, so the flag is not spent on a player who is still too far
        // off and then comes closer. The damage is twice the maximum health over the distance: all
        // of it at 2, half at 4.
        if (distance < kHurtsPlayerWithin && std::exchange(oncePlayerDam, false)) {
            player->ApplyDamage(2 * player->maximumHitPoints / std::max(distance, 1.f), false);
        }
    } else if (const auto piece = collider.Get<Hit>()) {
        piece->Blast();
    } else if (const auto body = collider.Body(); body && body->Object().Name().ends_with("Spine2")) {
        // Of a jointed figure, just the body whose name ends in "Spine2" counts, so the other
        // limbs neither repeat the damage nor get a push.
        if (const auto enemy = body->GetInParents<EnemyHealth>()) {
            enemy->ApplyDamage(kDamageToSoldiers, Position(), Position(), false);
        }
        if (body->GetInParents<HostageScript>()) HostageManager::Instance()->KillAll();
        body->AddExplosionForce(power, Position(), radius, kLift, ForceMode::Impulse);
        Log::Info("Force Applied on: {}", body->Object().Root().Name());
    }
}

void BreakableObject::ClearAway() {
    // The cover point belongs to the same group as the prop, so it has to be found and withdrawn
    // before the prop is destroyed.
    const Ref<SceneObject> group = Object().Parent();
    const Ref<CoverParent> cover = group ? group->GetInChildren<CoverParent>() : nullptr;
    if (cover && CoverPointsManager::Instance()) CoverPointsManager::Instance()->RemoveCoverPoint(cover);
    if (explosionInstance) explosionInstance->Destroy();
    Object().Destroy();
}

// The mine and the barrel

void DetonatingProp::ShowBlast(float height, float shockwaveHeight) const {
    for (const Ref<ParticleEmitter>& emitter : explosionEffect->GetAllInChildren<ParticleEmitter>()) {
        SceneObject& source = emitter->Object();
        source.SetPosition(Position() + kUp * (source.Name() == "Shockwave" ? shockwaveHeight : height));
        emitter->Emit();
    }
    PlayOwnSound(*this, kLowestPitch);
}

void DetonatingProp::Blast(float reach) {
    const Vec3 origin = Get<Collider>()->WorldBounds().Centre();
    // A soldier can have several colliders in reach. This list makes the damage count once for
    // each soldier, whereas the push below is applied per collider.
    std::vector<Ref<EnemyHealth>> hurt;
    for (const Ref<Collider>& victim : Physics::OverlapSphere(origin, reach, blastMask)) {
        if (!victim || victim->Object().IsWithin(Object()) || victim->Object().Layer() == Layers::kWorld) continue;
        const Vec3 middle = victim->WorldBounds().Centre();
        // The line runs from the victim to the centre of the blast. It is clear when it meets
        // nothing or meets this prop first; anything else on `blastMask` shields the victim from
        // both damage and push.
        const auto inTheWay = Physics::Linecast(middle, origin, blastMask);
        if (inTheWay && &inTheWay->collider->Object() != &Object()) continue;

        if (const float damage = DamageAt(Distance(middle, origin)); damage >= 1) {
            if (const auto player = victim->Get<FPSPlayer>()) player->ApplyDamage(damage, false);
            if (const auto prop = victim->Get<DamageableProp>()) prop->ApplyDamage(damage);
            const auto enemy = victim->GetInParents<EnemyHealth>();
            if (enemy && std::ranges::find(hurt, enemy) == hurt.end()) {
                hurt.push_back(enemy);
                enemy->ApplyDamage(damage, kZero, Position(), false);
            }
        }
        if (const auto body = victim->Body()) {
            // Multiplying by the mass cancels it out of the impulse, so light and heavy bodies
            // gain the same speed.
            body->AddExplosionForce(blastForce * body->mass, origin, radius, kLift, ForceMode::Impulse);
        }
    }
    HideBody(*this);
}

Routine DetonatingProp::Vanish() {
    // Its smoke and its sound go with it, so it stays until both are over.
    constexpr float kLingerSeconds = 4;
    co_await Seconds(kLingerSeconds);
    Object().Destroy();
}

void MineExplosion::OnStart() {
    // The copy on the trigger child only reports contacts. The mine itself takes its radius from
    // the child's sphere, which replaces the value set in the field.
    if (isRadiusCollider) return;
    radius = GetInChildren<SphereCollider>()->radius;
    AlignToGround();
}

// Looks 2 units down along the mine's own axis and tilts it onto the slope, keeping its heading.
// With no ground in reach the pose stays as it was.
void MineExplosion::AlignToGround() {
    constexpr float kReach = 2;
    if (const auto ground = Physics::Raycast(Position(), -Object().Up(), kReach, initPosMask)) {
        Object().SetPose(ground->point, FromToRotation(Object().Up(), ground->normal) * Rotation());
    }
}

void MineExplosion::OnTriggerEnter(Collider& other) {
    constexpr LayerMask kHeavyEnough{Layers::kPlayer, Layers::kEnemies, Layers::kBreakables, Layers::kLooseProps};
    constexpr float kSettlingSeconds = 0.3f;
    if (!isRadiusCollider || !kHeavyEnough.Has(other.Object().Layer())) return;
    // The mine's own body lies inside the trigger and must not set it off.
    if (&other.Object() == Object().Parent().Get()) return;

    // A shift of the world's origin sweeps everything through everything else.
    const Ref<WorldRecenter> origin = FindComponent<WorldRecenter>();
    // Scaling the 0.3 seconds keeps the pause equally long in real time when the game runs slowly.
    if (origin && Time::Now() <= origin->worldRecenterTime + kSettlingSeconds * Time::Scale()) return;
    Object().Parent()->Get<MineExplosion>()->SetOff(true);
}

void MineExplosion::SetOff(bool triggered) {
    // A step and a shot, or two blasts, can come close together; the first one wins.
    if (std::exchange(detonated, true)) return;
    GetInChildren<SphereCollider>()->SetEnabled(false);
    Start("Detonate", Detonate(triggered));
}

// A mine that is stepped on beeps, waits, then shows its fire and does its damage together. One
// that is shot shows its fire at once and does its damage after the wait. The reach is one and a
// half times the trigger, so a sphere of radius 2 hurts up to 3, at full strength throughout.
Routine MineExplosion::Detonate(bool triggered) {
    constexpr float kFireHeight = 0.1f, kShockwaveHeight = -0.15f, kReach = 1.5f;
    if (triggered) {
        PlayEffectAt(beepFx, Position());
        co_await Seconds(damageDelay);
    }
    ShowBlast(kFireHeight, kShockwaveHeight);
    if (!triggered) co_await Seconds(damageDelay);
    Blast(kReach * radius);
    co_await Vanish();
}

void ExplosiveObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    // The flag is touched only once the hit points are gone. Detonate waits before its blast, so
    // neighbouring barrels go off one after another instead of nesting inside each other's Blast.
    if (hitPoints <= 0 && !std::exchange(detonated, true)) Start("Detonate", Detonate());
}

// Falls in a straight line: with 200 damage and radius 7, a victim at 3.5 takes 100 and one at 7
// takes none.
float ExplosiveObject::DamageAt(float distance) const { return explosionDamage * Clamp01(1 - distance / radius); }

Routine ExplosiveObject::Detonate() {
    co_await Seconds(damageDelay);
    ShowBlast(explosionHeight, shockwaveHeight);
    Blast(radius);
    co_await Vanish();
}

// The rest

void AppleFall::ApplyDamage(float) {
    // Gravity doubles as the record of having fallen, so later hits and contacts make no sound.
    if (!std::exchange(Get<RigidBody>()->useGravity, true)) PlayOwnSound(*this, kLowestPitch);
}

void DamageZone::OnTriggerStay(Collider& other) {
    // One clock serves the whole zone: with a delay of 1.75, a hit at second 10 spares everybody
    // until after 11.75. Things that cannot be hurt return below without starting it.
    if (Time::Now() <= damageTime) return;
    if (const auto player = other.Get<FPSPlayer>()) {
        player->ApplyDamage(damage, false);
    } else if (const auto enemy = other.GetInParents<EnemyHealth>()) {
        enemy->ApplyDamage(damage, kZero, Position(), false);
    } else {
        return;
    }
    damageTime = Time::Now() + delay;
}

}  // namespace korvane
