#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace korvane {

/// A soldier's throwing arm.
class GrenadeThrow : public Component {
public:
    Template GrenadeObject;
    Ref<SceneObject> shootPointObject;  ///< the grenade leaves along its forward axis

    /// Nothing is thrown at a target too close for the thrower's own good.
    void ThrowGrenade(const SceneObject& target, float radius, float DMG);
};

/// A soldier's rocket launcher.
class BazookaFire : public Component {
public:
    Template rocket;
    Ref<SceneObject> firePosition;
    Sound launchSound;
    float force = 100;
    float accuracy = 75;

    /// Aims from `trans` at `aimPoint` now, and launches after `wait` seconds.
    void FireBazooka(Vec3 aimPoint, Ref<SceneObject> trans, float wait);

private:
    Vec3 CalculateInaccuracy() const;
    Routine Launch(Vec3 direction, Ref<SceneObject> trans, float wait);
};

/// Sets a rocket off at its first touch, and clears away one that touches nothing.
class BazookaTrigger : public Component {
public:
    bool triggered = false;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace korvane
