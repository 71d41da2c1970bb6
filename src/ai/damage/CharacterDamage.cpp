/*
 * Takes hits on a character and turns the fatal one into a corpse. ApplyDamage stores the attack's
 * direction and origin, informs the Soldier and, once no hit points are left, schedules the death.
 * Die works from those stored values later, when the attack itself is over. What remains is either
 * a spawned replacement posed like the character or the character itself as a ragdoll.
 * CharacterDamageHead forwards its hits to the root's health component with the damage doubled.
 */
#include "ai/damage/CharacterDamage.h"

#include "ai/MissionLink.h"
#include "ai/damage/Corpses.h"
#include "ai/soldiers/EnemyAI.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"
#include "player/explosives/GrenadeScript.h"
#include "player/hud/EdgeIndicators.h"
#include "state/Layers.h"
#include "state/SoundEffects.h"

namespace korvane {

KORVANE_COMPONENT(CharacterDamage,
                  FIELDS(KORVANE_ENEMY_HEALTH_FIELDS, dieSound, dieSoundKnife, isSuicideBomber, deadReplacement,
                         notParent, removeBody, bodyStayTime),
                  OPERATIONS(ApplyDamage, Die, DieAfter));
KORVANE_COMPONENT(CharacterDamageHead, FIELDS(root), OPERATIONS(ApplyDamage));

namespace {

constexpr float kReplacementLift = 0.33f;
constexpr float kBoneLift = 0.1f;
constexpr float kCorpseImpulse = 10;

void ShowKnifeKill() {
    if (const auto screen = CanvasBloodEffects::Instance()) screen->PlayKnfieKillAnimation();
}

}  // namespace

void CharacterDamage::ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, bool isHeadShot) {
    if (!TakeHit(damage, isHeadShot)) return;
    if (damage == kKnifeKillDamage) {
        ShowKnifeKill();
        isKnifeKill = true;
    }
    attackDir2 = attackDir;
    attackerPos2 = attackerPos;

    const Ref<Soldier> soldier = Get<Soldier>();
    if (!soldier) return;
    soldier->Flinch();
    // Runs for the killing hit as well, ahead of OnFatalHit.
    soldier->OnHit();
    if (hitPoints > 0) return;
    DieAfter(kDyingSeconds);
    soldier->OnFatalHit(damage);
}

void CharacterDamage::Die() {
    if (!BeginDeath()) return;
    PlayDeathSound();
    deadReplacement ? LeaveReplacement() : FallInPlace();
}

void CharacterDamage::PlayDeathSound() const {
    // Keeps the random pick from an empty list. It also means that the knife sound needs a filled
    // `dieSound`.
    if (dieSound.empty()) return;
    PlayEffectAt(isKnifeKill ? dieSoundKnife : dieSound[Random::Decoration().Range(0, dieSound.Count())], Position());
}

// The corpse is posed before it is pushed, so the impulse acts on the body in its final stance.
// With `notParent` set, the parent, if there is one, is destroyed rather than the character alone.
void CharacterDamage::LeaveReplacement() {
    SceneObject& corpse = Spawn(deadReplacement, Position() + kUp * kReplacementLift, Rotation());
    CopyTransformsRecurse(Object(), corpse);
    PushReplacement(corpse);
    if (const auto remover = corpse.Get<RemoveBody>()) {
        remover->SetEnabled(removeBody);
        remover->bodyStayTime = bodyStayTime;
    }
    (notParent && Object().Parent() ? *Object().Parent() : Object()).Destroy();
    if (const auto patroller = Get<EnemyAI>()) patroller->DestroyWaypoint();
}

// A loose prop with a body in the line of attack takes the impulse instead of the corpse. A head
// hit arrives with a zero direction, so it skips the cast and goes straight to the parts named
// "Chest".
void CharacterDamage::PushReplacement(const SceneObject& corpse) const {
    constexpr float kRadius = 0.2f, kReach = 750;
    const auto hit = attackDir2.x != 0
                         ? Physics::SphereCast(attackerPos2, kRadius, attackDir2, kReach, {Layers::kLooseProps})
                         : std::nullopt;
    if (hit && hit->collider->Body()) {
        hit->collider->Body()->AddForce(attackDir2 * kCorpseImpulse, ForceMode::Impulse);
        return;
    }
    for (const Ref<RigidBody>& part : corpse.GetAllInChildren<RigidBody>()) {
        if (part->Object().Name() == "Chest") part->AddForce(AwayFromAttacker() * kCorpseImpulse, ForceMode::Impulse);
    }
}

// Needs a RagdollManager at or below the object, except for a bomber whose vest is triggered or
// broken: he is hidden and never gets as far as the ragdoll.
void CharacterDamage::FallInPlace() {
    const Ref<RagdollManager> ragdoll = GetInChildren<RagdollManager>();
    if (isSuicideBomber) {
        Battle::HideBomberWarning();
        Battle::CountQuarry(Battle::Quarry::Bomber);
        if (const auto vest = Get<GrenadeScript>(); vest && (vest->isTrigger || vest->broken)) {
            // Nothing is left of him, but his object must stay until the blast is over.
            for (SceneObject* part : Object().Children()) part->SetActive(false);
            return;
        }
    }
    if (const auto patroller = Get<EnemyAI>(); patroller && patroller->isStealthMode)
        Battle::ReportStealthSoldierDead();
    ragdoll->makeRagDoll(AwayFromAttacker());
}

void CharacterDamage::CopyTransformsRecurse(const SceneObject& src, SceneObject& dst) {
    // A parent is placed before its children because moving it carries them along. Positions come
    // from `src`, so the lift doesn't add up: a bone at height 1.2 ends at 1.3 however deep it
    // sits.
    dst.SetPose(src.Position() + kUp * kBoneLift, src.Rotation());
    for (SceneObject* child : dst.Children()) {
        // Bones are matched by name. One without a twin is left as it is, along with everything
        // below it.
        if (const auto twin = src.FindChild(child->Name())) CopyTransformsRecurse(*twin, *child);
    }
}

void CharacterDamageHead::ApplyDamage(float damage, Vec3, Vec3 attackerPos) {
    // Compared here, before the doubling, because the doubled value would no longer match in
    // CharacterDamage::ApplyDamage.
    if (damage == kKnifeKillDamage) ShowKnifeKill();
    if (root) root->Get<EnemyHealth>()->ApplyDamage(2 * damage, kZero, attackerPos, true);
}

}  // namespace korvane
