/*
 * Shows shots as tracers borrowed from a pool that is filled once at the start. Launching takes an
 * inactive object, places it, gives it a velocity and books its return, and the active flag alone
 * tells which objects are free. The separate show bullet does not use the pool: it moves itself
 * and destroys itself.
 */
#include "ai/weapons/BulletTrailManager.h"

#include "mission/helpers/HUDFPS.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/effects/Trail.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(BulletTrailManager, FIELDS(tracer, poolCount));
KORVANE_COMPONENT(Bullet);

void BulletTrailManager::OnStart() {
    while (bulletTrailsPool.Count() < poolCount)
        bulletTrailsPool.emplace_back(Spawn(tracer, Object()))->SetActive(false);
}

Ref<SceneObject> BulletTrailManager::GetBulletFromPool() {
    for (const Ref<SceneObject>& bullet : bulletTrailsPool) {
        if (bullet->IsActiveSelf()) continue;
        bullet->SetActive(true);
        return bullet;
    }
    return nullptr;
}

void BulletTrailManager::ReturnBulletToPool(Ref<SceneObject> bullet, float sec) {
    CallAfter(sec, [bullet] {
        // Stops the physics body while it waits; LaunchTracer switches it back before setting a
        // velocity.
        bullet->Get<RigidBody>()->isKinematic = true;
        bullet->SetActive(false);
    });
}

void LaunchTracer(Vec3 muzzle, Vec3 mark) {
    constexpr float kFlightSeconds = 1.5f;
    constexpr float kSmoothFrameRate = 40;  // below it a tracer slows down, or no frame would show it
    constexpr float kLengthsASecond = 5;

    const Ref<BulletTrailManager> pool = BulletTrailManager::Instance();
    const Ref<SceneObject> bullet = pool ? pool->GetBulletFromPool() : nullptr;
    if (!bullet) return;
    // With no frame counter in the scene the infinity loses to the cap, and 40 is used.
    const float frameRate = std::min(HUDFPS::Instance() ? HUDFPS::Instance()->fps : kInfinity, kSmoothFrameRate);

    bullet->SetPose(muzzle, LookRotation(mark - muzzle));
    Trail& trail = *bullet->Get<Trail>();
    // Cleared after the move, or the trail could stretch from the last flight's end to the new
    // muzzle.
    trail.Clear();
    trail.time = 1 / frameRate;

    RandomStream& dice = Random::Decoration();
    const Vec3 loft{dice.Range(-0.25f, 0.25f), dice.Range(0.7f, 0.8f), 0};
    RigidBody& body = *bullet->Get<RigidBody>();
    body.isKinematic = false;
    // Speed follows the frame rate so that a tracer covers about an eighth of the way in each
    // frame: at 40 frames a second it flies 5 lengths a second, at 20 it flies 2.5.
    body.SetVelocity((mark - muzzle + loft) * (kLengthsASecond * frameRate / kSmoothFrameRate));
    pool->ReturnBulletToPool(bullet, kFlightSeconds);
}

void Bullet::OnCreate() { startTime = Time::RealNow(); }

void Bullet::OnFrame() {
    constexpr float kLifeSeconds = 2, kSpeed = 0.8f;
    if (Time::RealNow() - startTime > kLifeSeconds) return Object().Destroy();
    Object().Move(Forward() * kSpeed * Time::Delta());
}

}  // namespace korvane
