#pragma once

#include <optional>

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"
#include "state/Layers.h"

namespace korvane {

class BoneAim;
class Soldier;
class SoundSource;
struct RayHit;

/// The gun of the `Soldier` on the same object. One pull of the trigger fires a burst of instant shots. It never
/// hurts an enemy.
class NPCAttack : public Component {
public:
    float range = 100;
    int burstShots = 0;  ///< a burst has five more
    float damage = 10;
    float damageX = 15;       ///< percent more at point-blank range
    float fireRate = 0.097f;  ///< seconds between shots
    float accuracy = 100;
    float force = 20;
    int bulletsPerClip = 50;  ///< never used up, but a gun with none does not fire
    LayerMask shotMask{Layers::kLooseProps, Layers::kWorld,      Layers::kPlayer,
                       Layers::kBreakables, Layers::kPlayerLean, Layers::kHeadsAndHostages,
                       Layers::kTargets};

    Ref<SceneObject> shootPointObject;  ///< where shots begin; also the soldier's eye
    Ref<SceneObject> muzzleFlash;
    Ref<SceneObject> hitParticles;  ///< its emitters are moved to where a shot lands
    Sound firesnd;
    float fireSndRandPitch = 0.86f;

    int bulletCounter = 0;  ///< shots shown so far

    void Fire();
    void DisableShootBurst() { doneShooting = true; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    bool IsCycling() const;
    void FireOneShot();
    void ShowImpact(const RayHit& hit) const;
    void WatchForAlarm();
    void AlertOthers() const;

    Ref<Soldier> owner;
    Ref<SoundSource> speaker;
    Ref<BoneAim> posture;
    float shootStartTime = -kInfinity;
    int shotsFired = 0;
    int randShotsAmt = 0;
    bool doneShooting = true;
    bool mFlashState = false;  // a shot is waiting for its flash and tracer
    bool alertOthers = false;
    std::optional<float> firstHitOnPlayer;
};

}  // namespace korvane
