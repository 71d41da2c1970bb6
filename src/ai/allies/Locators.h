#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"

namespace korvane {

/// Finds the nearest of some kind of person that the agent on its own object can walk to.
class Locator : public Component {
public:
    LayerMask mask;

    bool NavPathIsValid(Vec3 targetPosition) const;

protected:
    Ref<SceneObject> Nearest(float range) const;

private:
    /// Whom the collider belongs to, if that is somebody of the wanted kind.
    virtual Ref<SceneObject> Identify(const Collider& collider) const = 0;
};

/// On an ally.
class EnemyLocator : public Locator {
public:
    bool engageGunners = true;
    bool engageBazookas = true;

    Ref<SceneObject> LocateClosestEnemies(float attackRange) const { return Nearest(attackRange); }

private:
    Ref<SceneObject> Identify(const Collider& collider) const override;
};

/// On a cover-taking soldier who would fight an ally.
class CoopLocator : public Locator {
public:
    Ref<SceneObject> LocateClosestCoops(float attackRange) const { return Nearest(attackRange); }

private:
    Ref<SceneObject> Identify(const Collider& collider) const override;
};

}  // namespace korvane
