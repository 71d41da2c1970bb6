#pragma once

#include "ai/damage/EnemyHealth.h"
#include "platform/audio/Sound.h"
#include "state/Identifiers.h"

namespace korvane {

class Animator;
class BoneAim;
class SoundSource;

/// An enemy who turns on the spot and fires instant shots at the player. Its parent, the rig, goes when it dies.
class StationaryShooter : public EnemyHealth {
public:
    enum class EnemyState { Idle, Attack, Dead };

    EnemyState enemyState = EnemyState::Idle;
    float shootRange = 30;  ///< of sight and of the shots
    float viewAngle = 360;  ///< also how far it can turn from facing along z
    float rotationSpeed = 3;
    float fireRate = 0.65f;  ///< seconds a shot
    float damage = 10;
    float damageX = 15;  ///< percent more at point-blank range
    float accuracy = 100;
    float force = 20;
    EnemyDifficulty enemyDifficulty{};  ///< these two only go into written waves
    std::string targetTag;

    Ref<Animator> animator;
    Ref<SceneObject> shootPointObject;
    Ref<SceneObject> muzzle;
    Ref<SceneObject> gunnerBody;  ///< stays as the corpse
    Ref<SceneObject> gunBody;
    Sound firesnd;
    Sound dieSound;

    void ApplyDamage(float amount, Vec3 attackDir, Vec3 attackerPos, bool isHeadShot) override;
    void Die() override;
    bool CanSeeTarget() const;

protected:
    /// The values of the animator's "state" parameter. A state hook turns each aim into its hold.
    enum class Stance { Idle = 0, AimLevel = 10, HoldLevel = 11, AimDown = 20, HoldDown = 21 };

    void OnStart() override;
    void OnFrame() override;

    void SetStance(Stance stance);
    void FireAtTarget();
    float DistanceToTarget() const;

    Ref<SoundSource> speaker;

private:
    virtual void OpenFire() {}
    virtual void CeaseFire() {}
    virtual bool IsRecoiling() { return false; }
    virtual Routine StartShooting() = 0;
    virtual void DieStats() = 0;
    virtual void LeaveGun() = 0;

    void SetState(EnemyState state);
    void Aim();
    Routine RunShotCycle();

    Ref<SceneObject> target;
    Ref<BoneAim> posture;
    Vec3 lastAttacker{};
    bool isShooting = false;
};

KORVANE_ENUM(StationaryShooter::EnemyState, Idle, Attack, Dead);

}  // namespace korvane

/// For the `FIELDS` of a kind of stationary shooter.
#define KORVANE_STATIONARY_SHOOTER_FIELDS                                                                              \
    KORVANE_ENEMY_HEALTH_FIELDS, enemyState, shootRange, viewAngle, rotationSpeed, fireRate, damage, damageX,          \
        accuracy, force, enemyDifficulty, targetTag, animator, shootPointObject, muzzle, gunnerBody, gunBody, firesnd, \
        dieSound
