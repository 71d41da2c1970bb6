#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace korvane {

/// Every blast in the game. Once armed it burns its fuse, goes off, collects the colliders in its radius, and then
/// hurts and pushes them in every physics step of its window; the player only once.
class GrenadeScript : public Component {
public:
    // At most one of these; with none it is the player's hand grenade.
    bool isEnemyGrenade = false;
    bool isC4 = false;
    bool isLandmine = false;
    bool isSuicideBomber = false;
    bool isCar = false;
    bool isBazooka = false;

    Ref<SceneObject> player;  ///< the throwing point: it is launched along its forward axis
    bool grenade = false;     ///< the launch is pending
    float force = 200;        ///< acts for one physics step
    Vec3 forceDirection{};    ///< used as it stands when there is no throwing point

    float explodeTimer = 0;  ///< the fuse
    bool isTrigger = false;  ///< armed
    bool broken = false;     ///< has gone off
    float forceTimer = 3;    ///< the window
    float power = 50;
    float radius = 15;
    float damageMultiplier = 1;  ///< of an enemy's grenade or vest, against soldiers

    Template explosion;
    Sound explosionSound;
    Sound collideThudSound;
    Ref<SceneObject> indicatorCanvas;  ///< goes with the blast

    // Each of these sets it off in the next physics step.
    void ExplodeBomber();
    void ExplodeC4();
    void ExplodeLandMine();
    void ExplodeCar();
    void ExplodeBazooka() { Detonate(); }

    /// What one step of the blast does to a soldier, gunner, sniper or boss with that many hit points.
    float DamageToSoldier(float hitPoints, Vec3 where) const;
    float DamageToPlayer(float maximumHitPoints, Vec3 where) const;

private:
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;

    bool IsThrown() const;
    float DistanceTo(Vec3 where) const;
    void Detonate();
    void HideCanvas();
    void HideRenderers();
    void Launch();
    void GoOff();
    void WarnPlayer() const;
    void RunWindow();

    Ref<SceneObject> explosionInstance;
    std::vector<Ref<Collider>> objectsInRange;
    bool oncePlayerDam = true;
    bool thudPlayed = false;
};

}  // namespace korvane
