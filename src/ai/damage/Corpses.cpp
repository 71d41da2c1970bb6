/*
 * Turns a living figure into loose limbs, pins those limbs once they lie still, and clears corpses
 * away on timers. Collapse frees the limbs and adds RestingLimbs, which watches them on physics
 * steps and then switches itself off. RagdollManager calls Collapse before it destroys the
 * soldier's object, because the body has to be moved out from under that object first.
 */
#include "ai/damage/Corpses.h"

#include <algorithm>

#include "ai/damage/CharacterDamage.h"
#include "mission/helpers/FadeOut.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BoneAim.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "state/Layers.h"
#include "state/Tags.h"

namespace korvane {

KORVANE_COMPONENT(RagdollManager, FIELDS(mainParent, muzzle, waitDeathTimer, bodyFadeTime, isDead));
KORVANE_COMPONENT(RemoveBody, FIELDS(bodyStayTime, GunPickup));
KORVANE_COMPONENT(RemoveRagdoll, OPERATIONS(destroyObj));
KORVANE_COMPONENT(RestingLimbs, FIELDS(longestFall));

void Collapse(SceneObject& body, Vec3 shove) {
    constexpr float kTopplingRate = 1.3f;  // metres a second, for each metre above the feet

    // Animation and aiming would keep writing bone poses over what the physics does with the
    // limbs.
    if (const auto animator = body.GetInChildren<Animator>()) animator->SetEnabled(false);
    if (const auto aim = body.GetInChildren<BoneAim>()) aim->SetEnabled(false);
    if (const auto head = body.GetInChildren<CharacterDamageHead>()) head->Object().SetActive(false);
    body.SetParent(FindWithTag(Tags::kDeadBodies));

    for (const Ref<RigidBody>& limb : body.GetAllInChildren<RigidBody>()) {
        limb->Object().SetLayer(Layers::kLooseProps);
        limb->isKinematic = false;
        // Speed grows with height above the body's origin, so the figure tips over its feet
        // instead of sliding. For a level shove of length one, a limb 1.5 m up starts at 1.95 m/s
        // and one at the feet at zero.
        limb->SetVelocity(Horizontal(shove) * kTopplingRate * (limb->Position().y - body.Position().y));
    }
    if (!body.Get<RestingLimbs>()) body.Add<RestingLimbs>();
}

void RestingLimbs::OnEnable() {
    limbs = Object().GetAllInChildren<RigidBody>();
    fallenFor = stillFor = 0;
}

void RestingLimbs::OnPhysicsStep() {
    // A body lies still once it has stayed within these speeds for a moment; the world's own sleep waits far longer.
    constexpr float kRestingMoment = 0.3f;

    // A limb may be destroyed during the fall, and both AllStill and the pinning loop dereference
    // what is left in the list.
    std::erase_if(limbs, [](const Ref<RigidBody>& limb) { return !limb; });
    fallenFor += Time::kPhysicsStep;
    // One step above the limits starts the count again, so the rest has to be unbroken. An empty
    // list counts as still.
    stillFor = AllStill() ? stillFor + Time::kPhysicsStep : 0;
    if (stillFor < kRestingMoment && fallenFor < longestFall) return;
    for (const Ref<RigidBody>& limb : limbs) limb->isKinematic = true;
    SetEnabled(false);
}

bool RestingLimbs::AllStill() const {
    constexpr float kStillSpeed = 0.2f;  // metres a second
    constexpr float kStillSpin = 60;     // degrees a second
    return std::ranges::all_of(limbs, [](const Ref<RigidBody>& limb) {
        return limb->isKinematic ||
               (Length(limb->Velocity()) < kStillSpeed && Length(limb->AngularVelocity()) < kStillSpin);
    });
}

void RagdollManager::makeRagDoll(Vec3 shove) {
    isDead = true;
    if (muzzle) muzzle->SetActive(false);
    Collapse(Object(), shove);
    mainParent->Object().SetActive(false);
    mainParent->Object().Destroy();
    Start(LieAndFade());
}

Routine RagdollManager::LieAndFade() {
    co_await Seconds(waitDeathTimer);
    co_await FadeAway(Object(), bodyFadeTime, Object());
}

void RemoveBody::OnStart() { startTime = Time::Now(); }

void RemoveBody::OnPhysicsStep() {
    if (Time::Now() <= startTime + bodyStayTime) return;
    // Detached first, so that it does not go with the corpse.
    if (GunPickup) GunPickup->SetParent(nullptr);
    Object().Destroy();
}

void RemoveRagdoll::OnEnable() {
    constexpr float kStaySeconds = 5;
    CallAfter(kStaySeconds, "destroyObj", &RemoveRagdoll::destroyObj);
}

}  // namespace korvane
