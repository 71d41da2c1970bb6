#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

namespace korvane {

/// A lit spot that acts when the player walks into it, and may carry a countdown that fails the mission.
class Checkpoint : public Component {
public:
    enum class CheckpointType {
        k_Finish,
        k_NextWave,
        k_ForceNextWave,
        k_FinishIfAllKilled,
        k_Collectible,
        k_CollectibleKey,
        k_Destructible,
        k_checkPointReached,
        k_Empty,
    };

    CheckpointType type = CheckpointType::k_Finish;
    int nextWaveIndex = 2;            ///< for `k_ForceNextWave`
    List<Ref<SceneObject>> children;  ///< switched off with it once it has acted
    Ref<SceneObject> glow;            ///< all that shows it, on the map too
    Sound reachedSound;

    bool timerCheckpoint = false;
    bool timerStarted = false;
    float timerLimit = 120;
    float timerValue = 0;

    /// Whether it is shown and would act.
    bool IsLit() const;
    void Enable() { Light(true); }
    void Disable() { Light(false); }
    void EnableChildren() { SwitchChildren(true); }
    void DisableChildren() { SwitchChildren(false); }
    void EnableTimer(float time);
    void TimerOut();
    void DestructDestructible();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Light(bool on);
    void SwitchChildren(bool on);
    void Spend();
    void Finish();
};

/// On the boss's way out, and on the way back with the rescued hostage.
class NextWaveTrigger : public Component {
public:
    bool bossHasPassed = false;
    bool playerHasPassed = false;
    Ref<SceneObject> blockade;  ///< keeps the player back until the boss has passed

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace korvane
