#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace korvane {

class Slider;

/// A hostage or a charge: it counts down from the moment that its wave is activated, until the player has stayed in
/// its trigger for long enough.
class TimedGoal : public Component {
public:
    float timerValue = 120;
    bool activated = false;
    std::string timerString = "00:00";
    float totalDiffuseTime = 5;  ///< of the hold
    float diffuseTime = 0;       ///< what is left of it
    Ref<Slider> slider;
    int id = 0;  ///< ten times its wave, and its place in that

    void Activate(float seconds);
    /// Only a countdown that is running can be extended.
    void IncrementTime(float addTime);

protected:
    void OnCreate() override { ResetHold(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static bool IsPlayer(const Collider& other);
    bool IsCountingDown() const;
    /// One frame of the countdown, with its warnings. Answers whether there is time left.
    bool CountDown();
    virtual void ShowTime() {}

    /// One physics step of the hold. Answers whether it is complete.
    bool Hold();
    void ResetHold();

private:
    void SetTime(float seconds);
};

/// What keeps a scene's hostages or charges: they lie in waves, hidden until their wave is activated.
class TimedGoalWaves : public Component {
public:
    bool activeInScene = false;  ///< the mission's clock is one of these countdowns
    List<float> waveTimers;
    int currentWave = -1;

    /// The first countdown of the current wave that is running, or else the last that was.
    const std::string& Clock() const { return clock; }
    /// Those of the current wave that are still counting down.
    List<Ref<TimedGoal>> Waiting() const;

protected:
    void OnLateFrame() override;

    void Gather(const List<Ref<SceneObject>>& waveObjects);
    /// False, with a warning, for a wave that the scene lacks.
    bool ActivateWave(int wave);
    bool IsWaveDone(int wave) const { return !waves.HasIndex(wave) || doneInWave >= waves[wave].Count(); }
    bool AreAllDone() const { return done >= total; }
    void CountOneDone() { ++done, ++doneInWave; }
    /// "Hostages Saved = 2/3"
    void ShowTally(std::string_view what) const;
    void AddTime(int seconds) const;

    List<List<Ref<TimedGoal>>> waves;
    int total = 0;
    int done = 0;
    int doneInWave = 0;

private:
    std::string clock = "00:00";
};

}  // namespace korvane

/// For the `FIELDS` of a kind of timed goal.
#define KORVANE_TIMED_GOAL_FIELDS timerValue, activated, timerString, totalDiffuseTime, diffuseTime, slider, id
