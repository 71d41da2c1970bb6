#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/animation/StateHook.h"
#include "platform/scene/Registration.h"

namespace korvane {
namespace {

/// Evens out a walker who is moved by physics steps, which do not fall one to a frame.
constexpr float kGroundSpeedLag = 0.08f;
/// Anything faster was put there.
constexpr float kFastestGroundSpeed = 30;
constexpr float kSlowestStride = 0.3f;
constexpr float kFastestStride = 2.2f;
constexpr float kVariantFade = 0.2f;
constexpr float kAlmostOver = 0.9999f;
/// Its multiples spread evenly over a loop, however many there are.
constexpr double kGoldenRatio = 1.618033988749895;

bool IsGait(const Playback* playback) { return playback && playback->clip && playback->clip->groundSpeed > 0; }

}  // namespace

KORVANE_COMPONENT(Animator, FIELDS(machine, speed, realTime),
                  OPERATIONS(SetInt, SetBool, SetFloat, SetTrigger, GetInt, GetBool, Play, CurrentState));

void Animator::Play(const std::string& state) {
    AdoptMachine();
    for (size_t layer = 0; layer < places.size(); ++layer) {
        const std::vector<State>& states = machine->layers[layer];
        const auto found = std::ranges::find(states, state, &State::name);
        if (found != states.end()) return Enter(layer, *found, 0);
    }
    throw Fault("the animator {} has no state \"{}\"", machine.Name(), state);
}

std::string Animator::CurrentState() {
    AdoptMachine();
    return places[0].state ? places[0].state->name : machine->layers[0][0].name;
}

float& Animator::Parameter(std::string_view name) {
    AdoptMachine();
    const std::optional<int> index = machine->FindParameter(name);
    if (!index) throw Fault("the animator {} has no parameter \"{}\"", machine.Name(), name);
    return parameters[*index];
}

void Animator::AdoptMachine() {
    const StateMachineData* previous = adopted.empty() ? nullptr : adopted.back().get();
    if (machine.Shared().get() == previous) return;
    const std::vector<float> kept = parameters;
    adopted.push_back(machine.Shared());
    Reset();
    groundSpeedParameter = machine->FindParameter("groundSpeed");
    for (size_t i = 0; i < kept.size(); ++i) {
        if (const auto index = machine->FindParameter(previous->parameters[i].name)) parameters[*index] = kept[i];
    }
}

void Animator::Reset() {
    if (adopted.empty()) return;
    parameters.clear();
    for (const auto& parameter : adopted.back()->parameters) parameters.push_back(parameter.initial);
    places.assign(adopted.back()->layers.size(), {});
    blends.assign(places.size(), {});
    variant = 0;
    lastPosition.reset();
    groundSpeed = 0;
}

void Animator::Animate(float seconds) {
    if (!machine) return;
    AdoptMachine();
    MeasureGroundSpeed(seconds);

    const int lastVariant = static_cast<int>(machine->variants.size()) - 1;
    const int wanted = machine->variantParameter ? RoundToInt(parameters[*machine->variantParameter]) : 0;
    const int previousVariant = std::exchange(variant, std::clamp(wanted, 0, lastVariant));
    for (size_t layer = 0; layer < places.size(); ++layer) {
        if (variant != previousVariant && places[layer].state) StartClip(layer, kVariantFade);
        FollowTransitions(layer);
        if (!IsLive()) return;  // a hook has switched it off
    }
    for (size_t layer = 0; layer < places.size(); ++layer) Advance(layer, seconds * speed);
    Pose(blends);
    FireEvents();
}

void Animator::MeasureGroundSpeed(float seconds) {
    if (seconds <= 0 || !(groundSpeedParameter || IsGait(blends[0].Current()))) {
        lastPosition.reset();
        return;
    }
    const Vec3 position = Position();
    const float measured = lastPosition ? Length(Horizontal(position - *lastPosition)) / seconds : groundSpeed;
    if (measured < kFastestGroundSpeed)
        groundSpeed = Lerp(groundSpeed, measured, seconds / (seconds + kGroundSpeedLag));
    lastPosition = position;
    if (groundSpeedParameter) parameters[*groundSpeedParameter] = groundSpeed;
}

void Animator::FollowTransitions(size_t layer) {
    const std::vector<State>& states = machine->layers[layer];
    if (!places[layer].state) Enter(layer, states.front(), 0);
    if (!IsLive()) return;

    const auto holds = [this](const auto& condition) { return condition.Holds(parameters[condition.parameter]); };
    for (const auto& transition : places[layer].state->transitions) {
        if (places[layer].progress < transition.after || !std::ranges::all_of(transition.conditions, holds)) continue;
        for (const auto& condition : transition.conditions) {
            if (machine->parameters[condition.parameter].isTrigger) parameters[condition.parameter] = 0;
        }
        return Enter(layer, states[transition.to], transition.fade);
    }
}

void Animator::Enter(size_t layer, const State& state, float fadeSeconds) {
    const State* left = std::exchange(places[layer], {&state}).state;
    StartClip(layer, fadeSeconds);
    if (left) {
        for (const std::string& hook : left->hooks) Guard([&] { StateHook::Require(hook).OnStateExit(*this); });
    }
    for (const std::string& hook : state.hooks) Guard([&] { StateHook::Require(hook).OnStateEnter(*this); });
}

const Clip* Animator::ClipOf(const State& state) const {
    return state.clip.empty() ? nullptr : &machine->variants[variant]->Require(state.clip);
}

void Animator::StartClip(size_t layer, float fadeSeconds) {
    const State& state = *places[layer].state;
    const Clip* clip = ClipOf(state);
    auto playback = std::make_shared<Playback>(Playback{clip, clip ? clip->wrap : WrapMode::Clamp, state.speed});
    const Playback* previous = blends[layer].Current();
    if (IsGait(playback.get()) && IsGait(previous)) {
        playback->SetNormalisedTime(Repeat(previous->NormalisedTime(), 1));  // stays on the same foot
    } else if (state.stagger) {
        playback->SetNormalisedTime(static_cast<float>(std::fmod(Object().Serial() * kGoldenRatio, 1)));
    } else if (state.speed < 0) {
        playback->SetNormalisedTime(1);
    }
    blends[layer].FadeTo(std::move(playback), fadeSeconds);
    Wake();
}

void Animator::Advance(size_t layer, float seconds) {
    Blend& blend = blends[layer];
    blend.Fade(seconds);
    for (const auto& playback : blend.Playbacks()) {
        const float stride = IsGait(playback.get())
                                 ? Clamp(groundSpeed / playback->clip->groundSpeed, kSlowestStride, kFastestStride)
                                 : 1;
        const bool current = playback.get() == blend.Current();
        playback->Advance(seconds * stride, current ? &dueEvents : nullptr);
        if (!current) continue;
        // The end is reached exactly when the clip says so, or a transition could cut off its last event.
        const float length = playback->Length();
        float& progress = places[layer].progress;
        progress += length > 0 ? std::abs(seconds * stride * playback->speed) / length : 1;
        if (!playback->Repeats())
            progress = playback->IsAtEnd() ? std::max(progress, 1.f) : std::min(progress, kAlmostOver);
    }
}

}  // namespace korvane
