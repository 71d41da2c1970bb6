#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

namespace korvane {

class RigidBody;

/// Things to be collected or destroyed, perhaps against the clock.
class Errand : public Component {
public:
    float timerLimit = 120;
    float timerValue = 0;
    bool timerStarted = false;

protected:
    /// Takes the errand and its things out of a mission that has no use for them.
    void Withdraw(const List<Ref<SceneObject>>& things);
    /// Also holds the last wave back.
    void StartTimer();
    void StopTimer();
    /// One frame of the countdown. True once, when it has run out.
    bool RunsOut();
};

/// Packages. When their time is up reinforcements come, and the mission goes on.
class CollectibleManager : public Errand {
public:
    /// Null in a mission without packages.
    static Ref<CollectibleManager> Instance() { return instance; }

    List<Ref<SceneObject>> collectibles;
    int collectedCollectibles = 0;

    void Collect();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    static inline Ref<CollectibleManager> instance;
};

/// Targets. Reinforcements keep coming from the first that is destroyed, and when the time is up the mission is lost.
class DestructibleManager : public Errand {
public:
    /// Null in a mission without targets.
    static Ref<DestructibleManager> Instance() { return instance; }

    List<Ref<SceneObject>> destructibles;
    int destructedDestructibles = 0;

    bool AllDestroyed() const { return destructedDestructibles >= destructibles.Count(); }
    void Destruct();

private:
    void OnCreate() override;
    void OnStart() override { StartTimer(); }
    void OnFrame() override;

    static inline Ref<DestructibleManager> instance;
    float lastWaveTimer = 0;
};

/// One of the targets. A shot or a blast makes its pieces fly.
class DestructableObject : public Component {
public:
    Ref<SceneObject> explosionEffect;
    Sound explosionSound;
    List<Ref<RigidBody>> rigidBodies;
    bool destructed = false;

    void Destruct();
};

}  // namespace korvane
