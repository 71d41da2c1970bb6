#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Template.h"

namespace korvane {

/// A piece of scenery that shots and blasts act on.
class DamageableProp : public Component {
public:
    virtual void ApplyDamage(float damage) = 0;
};

/// A fuel drum or a tank: it catches fire when it is badly hit, burns down and explodes.
class BreakableObject : public DamageableProp {
public:
    float hitPoints = 150;
    float flameThresh = 100;
    float rateOfDecay = 40;  ///< hit points a second, while it burns
    Ref<SceneObject> flame;
    Template explosion;
    Sound explosionSound;
    float power = 50;
    float radius = 15;
    float forceTimer = 3;  ///< how long the blast keeps acting
    bool broken = false;

    void ApplyDamage(float damage) override;

private:
    void OnFrame() override;

    void Break();
    void DetectBodies();
    void Blast(Collider& collider);
    void ClearAway();

    Ref<SceneObject> explosionInstance;
    std::vector<Ref<Collider>> objectsInRange;
    bool oncePlayerDam = true;
};

/// What the mine and the barrel share: one blast that only reaches what it can see, after which the prop goes.
class DetonatingProp : public DamageableProp {
public:
    float explosionDamage = 200;
    float damageDelay = 0.2f;
    float blastForce = 15;
    float radius = 7;
    LayerMask blastMask;
    Ref<SceneObject> explosionEffect;  ///< each of its children is an emitter
    bool detonated = false;

protected:
    void ShowBlast(float height, float shockwaveHeight) const;
    void Blast(float reach);
    virtual float DamageAt(float /*distance*/) const { return explosionDamage; }
    Routine Vanish();
};

/// A mine that is scenery. A second one, with `isRadiusCollider`, sits on its trigger child.
class MineExplosion : public DetonatingProp {
public:
    bool isRadiusCollider = false;
    LayerMask initPosMask;  ///< the ground that it settles on
    Sound beepFx;

    void ApplyDamage(float /*damage*/) override { SetOff(false); }
    void AlignToGround();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void SetOff(bool triggered);
    Routine Detonate(bool triggered);
};

/// A barrel whose blast fades with distance.
class ExplosiveObject : public DetonatingProp {
public:
    float hitPoints = 100;
    float explosionHeight = 0.4f;
    float shockwaveHeight = 0.45f;

    void ApplyDamage(float damage) override;

private:
    float DamageAt(float distance) const override;
    Routine Detonate();
};

/// Hangs until it is hit or touched.
class AppleFall : public DamageableProp {
public:
    void ApplyDamage(float damage) override;

private:
    void OnContactEnter(const Contact&) override { ApplyDamage(0); }
};

/// Hurts whoever stays in its trigger, but only one victim in each `delay`.
class DamageZone : public Component {
public:
    float damage = 1;
    float delay = 1.75f;

private:
    void OnTriggerStay(Collider& other) override;

    float damageTime = 0;
};

}  // namespace korvane

/// For the `FIELDS` of a kind of detonating prop.
#define KORVANE_DETONATING_FIELDS \
    explosionDamage, damageDelay, blastForce, radius, blastMask, explosionEffect, detonated
