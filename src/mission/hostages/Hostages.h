#pragma once

#include "mission/goals/TimedGoal.h"
#include "platform/audio/Sound.h"

namespace korvane {

class Animator;
class FadeOut;
class Image;
class NavAgent;

/// A captive who runs for his exit once he is released. When his time is up the soldiers turn on him.
class HostageScript : public TimedGoal {
public:
    /// These are also the values of the animator's "state".
    enum class HostageState { TiedUp, StandTransition, Running, StandIdle };

    HostageState hostageState = HostageState::TiedUp;
    Ref<SceneObject> target;  ///< where he runs to
    float speed = 7;
    /// He has to be escorted: he gets a health bar, and waits at his target instead of vanishing.
    bool rescuableHostage = false;
    float hitPoints = 10;
    float maxHitPoints = 100;  ///< of an escorted hostage, once he is free
    bool dead = false;

    Ref<Animator> animator;
    Ref<NavAgent> agent;
    Ref<SceneObject> blindFoldObj;
    Ref<Collider> sittingCollider;
    Ref<Collider> standingCollider;
    Ref<Image> healthSlider;  ///< its parent is the bar
    Ref<FadeOut> fadeOut;
    Sound dieSound;

    void ReleaseHostage();
    /// The hit that takes his last point does not kill him yet; the next does.
    void ApplyDamage(float damage, bool shotByPlayer);
    void Die();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

    void SwitchState(HostageState newState);
    void EnableHealth();
    void ActivateEnemies();
    void RunOn();
    void AskPlayerToStayClose();
    void StopDead();
    void ShowHealth(bool shown) const;

    static constexpr float kReminderSeconds = 15;
    float msgWaitTimer = kReminderSeconds;
    bool enemiesActivated = false;
    bool friendlyFire = false;
};

class HostageManager : public TimedGoalWaves {
public:
    static Ref<HostageManager> Instance() { return instance; }

    List<Ref<SceneObject>> hostageWaves;
    Ref<SceneObject> currentPosition;  ///< where the prison's second mission resumes after a release

    void ActivateHostages(int waveNumber);
    bool AllHostagesSavedForWave(int wave) const { return IsWaveDone(wave); }
    bool AllHostagesSaved() const { return AreAllDone(); }
    Ref<SceneObject> GetCurrentHostage() const;
    void IncreaseHostageTime(int timeToadd) const { AddTime(timeToadd); }
    /// "00:00" while nobody is waiting.
    std::string GetActiveHostageTimer() const;
    /// A blast that reaches one hostage kills all who are in the scene.
    void KillAll() const;

    void HostagesSaved();
    static void HostageDied(bool friendlyFire);

private:
    void OnCreate() override;
    static void CompleteRescue();

    static inline Ref<HostageManager> instance;
};

}  // namespace korvane
