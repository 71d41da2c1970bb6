#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Collider;
class RigidBody;

/// Lets a figure fall, toppling the way of `shove`: its animation stops, its limbs become loose props, and it moves
/// under the object tagged "DeadBodies".
void Collapse(SceneObject& body, Vec3 shove);

/// On a figure that has fallen loose: once all its limbs have come to rest, or when `longestFall` has passed whatever
/// they do, it pins them where they lie, so that the bodies on the ground cost the physics nothing. A corpse that
/// is left alone sleeps anyway, but a sleeping one is woken by everything that stirs near it.
class RestingLimbs : public Component {
public:
    float longestFall = 5;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    bool AllStill() const;

    List<Ref<RigidBody>> limbs;
    float fallenFor = 0;
    float stillFor = 0;
};

/// On a soldier's visible body, which outlives the soldier as a corpse that lies for a while and fades.
class RagdollManager : public Component {
public:
    Ref<Collider> mainParent;  ///< of the living soldier, whose object goes
    Ref<SceneObject> muzzle;
    float waitDeathTimer = 5;
    float bodyFadeTime = 10;
    bool isDead = false;

    void makeRagDoll(Vec3 shove);

private:
    Routine LieAndFade();
};

/// Clears away a replacement corpse, but for the gun that it dropped.
class RemoveBody : public Component {
public:
    float bodyStayTime = 15;
    Ref<SceneObject> GunPickup;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    float startTime = 0;
};

/// Clears away a piece of a corpse a few seconds after it appears.
class RemoveRagdoll : public Component {
public:
    void destroyObj() { Object().Destroy(); }

private:
    void OnEnable() override;
};

}  // namespace korvane
