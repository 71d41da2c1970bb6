#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// The scene's stock of ammunition power-ups.
class AmmoPickupManager : public Component {
public:
    static Ref<AmmoPickupManager> Instance() { return instance; }

    List<Ref<SceneObject>> ammoPickupPool;

    /// Activates one that is not in use; null when all are.
    Ref<SceneObject> GetPickupFromPool();
    void ReturnBulletToPool(Ref<SceneObject> pickup, float sec);

private:
    void OnCreate() override;
    void OnStart() override;

    static inline Ref<AmmoPickupManager> instance;
};

}  // namespace korvane
