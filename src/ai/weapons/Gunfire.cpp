/*
 * Resolves one shot from a computer-controlled gun, from its sideways miss to the harm it does.
 * The caller works out the stray and the damage with the helpers here and passes them in with the
 * shot. The ray's first hit is pushed if it has a body, then handed to the handler listed for its
 * layer, which looks for the component that can take the damage. The hit goes back to the caller
 * for its own effects.
 */
#include "ai/weapons/Gunfire.h"

#include "ai/MissionLink.h"
#include "ai/vehicles/CarAI.h"
#include "mission/bombs/Bombs.h"
#include "mission/hostages/Hostages.h"
#include "mission/props/Props.h"
#include "mission/targets/TargetScript.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/body/FPSPlayer.h"
#include "player/body/LeanColliderDamage.h"
#include "state/Layers.h"
#include "state/SoundEffects.h"

namespace korvane {
namespace {

void HitPlayer(const NpcShot& shot, SceneObject& struck) {
    if (const auto player = struck.Get<FPSPlayer>()) player->ApplyDamage(shot.damage, false);
    if (const auto lean = struck.Get<LeanColliderDamage>()) lean->ApplyDamage(shot.damage);
}

void HitProp(const NpcShot& shot, SceneObject& struck) {
    if (const auto prop = struck.Get<DamageableProp>()) prop->ApplyDamage(shot.damage);
}

void HitCharge(const NpcShot&, SceneObject& struck) {
    if (const auto charge = struck.GetInParents<BombScript>()) charge->StrikeByEnemy();
}

void HitHostage(const NpcShot& shot, SceneObject& struck) {
    const auto hostage = struck.GetInParents<HostageScript>();
    // A hostage whose timerValue is 1 or more is spared unless Battle declares hostages fair game.
    if (hostage && (hostage->timerValue < 1 || Battle::AreHostagesFairGame())) {
        hostage->ApplyDamage(shot.plainDamage, false);
    }
}

void HitProtectedObject(const NpcShot& shot, SceneObject& struck) {
    // A target script takes precedence: an object that has one is not also damaged as a vehicle.
    if (const auto target = struck.Get<TargetScript>()) return target->ApplyDamage();
    if (const auto vehicle = struck.Get<CarDamage>()) vehicle->Hit(shot.plainDamage);
}

/// What a shot does, by the layer of what it struck.
constexpr struct {
    int layer;
    // A layer without a row here still stops the ray and takes the push, but no damage is
    // delivered.
    void (*deliver)(const NpcShot& shot, SceneObject& struck);
} kRoutes[] = {
    {Layers::kPlayer, HitPlayer},           {Layers::kPlayerLean, HitPlayer}, {Layers::kLooseProps, HitProp},
    {Layers::kBreakables, HitProp},         {Layers::kWorld, HitCharge},      {Layers::kHeadsAndHostages, HitHostage},
    {Layers::kTargets, HitProtectedObject},
};

}  // namespace

// The floor of 1 avoids dividing by zero; at that accuracy or below, a shot may stray by fifty
// widths.
float StrayLimit(float targetWidth, float accuracy) { return 50 * targetWidth / std::max(accuracy, 1.f); }

float DrawStray(const SceneObject& target, float accuracy, float widthFactor) {
    const float limit = StrayLimit(target.Get<BoxCollider>()->size.x * widthFactor, accuracy);
    return Random::Range(-limit, limit);
}

float DamageAtDistance(float damage, float bonusPercent, float distance, float shootRange) {
    // With damage 10, a bonus of 50 and a range of 100, a distance of 50 gives 12.5. Beyond the
    // range the same slope continues downwards, to 5 at 200 and 0 at 300, where the clamp takes
    // over.
    return std::max(0.f, damage * (1 + (1 - distance / shootRange) * bonusPercent / 100));
}

std::optional<RayHit> FireShot(const NpcShot& shot) {
    const Vec3 line = shot.aimPoint - shot.shootPoint.Position();
    // Only the origin shifts and the direction is kept, so the miss is equally wide at any
    // distance.
    const Vec3 origin = shot.shootPoint.Position() + shot.shootPoint.Right() * shot.stray;
    const auto hit = Physics::Raycast(origin, line, shot.range, shot.mask);
    if (!hit) return std::nullopt;

    if (const auto body = hit->collider->Body()) {
        body->AddForceAtPosition(shot.force * line / (Time::kPhysicsStep * 100), hit->point);
    }
    SceneObject& struck = hit->collider->Object();
    for (const auto& route : kRoutes) {
        if (route.layer == struck.Layer()) route.deliver(shot, struck);
    }
    return hit;
}

void PlayReport(SoundSource& source, const Sound& report, float lowestPitch) {
    constexpr float kLoudness = 0.9f;
    source.pitch = Random::Decoration().Range(lowestPitch, 1.f);
    // Dividing cancels the source's own volume: at 0.5 the scale is 1.8, which comes to 0.9 again.
    // A muted source is skipped, as it would divide by zero.
    if (source.volume > 0) PlayEffect(source, report, kLoudness / source.volume);
}

}  // namespace korvane
