#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Animated.h"
#include "platform/animation/StateMachine.h"

namespace korvane {

/// Plays a state machine, steered by parameters. A parameter or state that the machine lacks throws a `Fault`.
/// Disabling it pauses it; deactivating its object returns it to its first state and parameters.
class Animator : public Animated {
public:
    /// Assigning another starts that one afresh, and keeps the parameters that the two share.
    StateMachine machine;
    float speed = 1;

    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
    void SetFloat(const std::string& name, float value) { Parameter(name) = value; }
    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { SetFloat(name, 1); }
    int GetInt(const std::string& name) { return RoundToInt(Parameter(name)); }
    bool GetBool(const std::string& name) { return Parameter(name) != 0; }
    float GetFloat(const std::string& name) { return Parameter(name); }
    bool HasParameter(std::string_view name) const { return machine && machine->FindParameter(name); }

    /// Jumps to the start of a state, in whichever layer has it.
    void Play(const std::string& state);
    /// The bottom layer's state; during a cross-fade, the one that is fading in.
    std::string CurrentState();
    bool IsInState(std::string_view state) { return CurrentState() == state; }

private:
    using State = StateMachineData::State;

    struct Place {
        /// Null until the layer's first state is entered.
        const State* state = nullptr;
        /// The share of the state's clip that has played; beyond 1 once it is over or repeats.
        float progress = 0;
    };

    void Animate(float seconds) override;
    void Reset() override;

    void AdoptMachine();
    float& Parameter(std::string_view name);
    const Clip* ClipOf(const State& state) const;
    void MeasureGroundSpeed(float seconds);
    void FollowTransitions(size_t layer);
    void Enter(size_t layer, const State& state, float fadeSeconds);
    void StartClip(size_t layer, float fadeSeconds);
    void Advance(size_t layer, float seconds);

    /// Every machine that was used, for the mixer still knows their clips. The last is the one that runs.
    std::vector<std::shared_ptr<const StateMachineData>> adopted;
    std::vector<float> parameters;
    std::vector<Place> places;
    std::vector<Blend> blends;
    int variant = 0;

    std::optional<int> groundSpeedParameter;
    std::optional<Vec3> lastPosition;
    float groundSpeed = 0;
};

}  // namespace korvane
