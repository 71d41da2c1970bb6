#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace korvane {

/// The scene's fixed pool of tracers: objects with a trail and a rigid body.
class BulletTrailManager : public Component {
public:
    static Ref<BulletTrailManager> Instance() { return instance; }

    Template tracer;
    int poolCount = 20;

    /// Activates the first free one. Null when all are in flight.
    Ref<SceneObject> GetBulletFromPool();
    void ReturnBulletToPool(Ref<SceneObject> bullet, float sec);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    static inline Ref<BulletTrailManager> instance;
    List<Ref<SceneObject>> bulletTrailsPool;
};

/// Shows a shot's flight, if the pool has a tracer to spare.
void LaunchTracer(Vec3 muzzle, Vec3 mark);

/// A slow, short-lived bullet that is only for show.
class Bullet : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    float startTime = 0;
};

}  // namespace korvane
