/*
 * Answers the game's questions from one global InputState and stores its wishes there. PostInput
 * only queues an event; the queue is worked off when the engine's Input phase runs BeginFrame, so
 * fingers, keys and typed text stay the same between two such runs. Wishes such as the pointer
 * mode are stored at once.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/Global.h"
#include "platform/input/InputState.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"

namespace korvane {
namespace {

struct InputSystem : InputState, Referable {
    InputSystem() {
        Engine::At(Phase::Input).Connect(*this, &InputState::BeginFrame);
        Scenes::Unloaded().Connect(*this, [this] { wantedMode = PointerMode::Free; });
    }
};

Global<InputSystem> state;

// Two keys of one direction count once and opposite directions cancel out: D with the right arrow
// gives 1, and adding A gives 1 - 1 = 0.
float KeyAxis(Key less, Key otherLess, Key more, Key otherMore) {
    return static_cast<float>((Input::Held(more) || Input::Held(otherMore)) -
                              (Input::Held(less) || Input::Held(otherLess)));
}

}  // namespace

void PostInput(InputEvent event) { state->waiting.push_back(std::move(event)); }

std::span<const Finger> Input::Fingers() { return state->fingers.Fingers(); }

bool Input::Held(Key key) { return std::ranges::count(state->held, key) > 0; }

bool Input::Pressed(Key key) { return std::ranges::count(state->pressed, key) > 0; }

bool Input::Released(Key key) { return std::ranges::count(state->released, key) > 0; }

std::span<const Key> Input::PressedKeys() { return state->pressed; }

bool Input::Pressed(NamedButton button) {
    switch (button) {
        case NamedButton::Fire1: return Pressed(Key::MouseLeft) || Pressed(Key::LeftControl) || Pressed(Key::Pad0);
    }
    return false;
}

float Input::AxisValue(Axis axis) {
    if (axis == Axis::Right) return KeyAxis(Key::A, Key::LeftArrow, Key::D, Key::RightArrow);
    if (axis == Axis::Forward) return KeyAxis(Key::S, Key::DownArrow, Key::W, Key::UpArrow);
    // Only the other axes read the sticks, so a StickEvent for Right or Forward does not show
    // here.
    return state->sticks[static_cast<size_t>(axis)];
}

float Input::Wheel() { return state->wheel; }

std::optional<Vec2> Input::Pointer() { return state->Mode() == PointerMode::Locked ? std::nullopt : state->pointer; }

void Input::SetPointerMode(PointerMode mode) { state->wantedMode = mode; }

PointerMode Input::CurrentPointerMode() { return state->Mode(); }

// A count lets several holders overlap: after true, true and false it is 1, and a lock still gives
// way.
void Input::KeepPointerFree(bool keep) { state->keptFree += keep ? 1 : -1; }

void Input::LiftLookFinger() { state->lookFinger.Lift(); }

void Input::SetTextEntry(std::optional<Rect> field) {
    state->textEntry = field;
    // What was left uncommitted in one field must not show in the next, nor keep Type from taking
    // its Backspace and Return.
    state->composition.clear();
}

std::optional<Rect> Input::TextEntry() { return state->textEntry; }

const std::string& Input::Typed() { return state->typed; }

const std::string& Input::Composition() { return state->composition; }

}  // namespace korvane
