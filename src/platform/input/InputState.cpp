/*
 * Works the waiting events into one frame's view of fingers, keys, pointer and text. BeginFrame
 * clears what lasts a single frame, then applies events in order until one answers false; that one
 * and those behind it stay queued for the next frame. A refused event is applied again from the
 * start, so it must leave nothing behind that would count twice. The look finger is updated last,
 * once the events have added up its motion.
 */
#include "platform/input/InputState.h"

#include <algorithm>

#include "platform/render/Screen.h"

namespace korvane {
namespace {

constexpr int64_t kMouseTouch = -1;

bool Has(const std::vector<Key>& keys, Key key) { return std::ranges::count(keys, key) > 0; }

// Relies on Key listing the keyboard's keys before MouseLeft.
bool IsOnKeyboard(Key key) { return key < Key::MouseLeft; }

}  // namespace

PointerMode InputState::Mode() const {
    return wantedMode == PointerMode::Locked && keptFree > 0 ? PointerMode::Free : wantedMode;
}

void InputState::BeginFrame() {
    fingers.BeginFrame();
    pressed.clear();
    released.clear();
    typed.clear();
    wheel = 0;
    if (Mode() == PointerMode::Locked) {
        // The mouse's own finger gives way to the look finger under a lock. After
        // fingers.BeginFrame no finger is in phase Began, so this Cancel cannot be refused.
        fingers.Apply({kMouseTouch, TouchEvent::Kind::Cancel});
    } else {
        lookFinger.Lift();
    }
    while (!waiting.empty() && std::visit([this](const auto& event) { return Apply(event); }, waiting.front())) {
        waiting.pop_front();
    }
    lookFinger.Update(fingers, Screen::Size());
}

bool InputState::Apply(const TouchEvent& event) {
    if (event.kind == TouchEvent::Kind::Down) lookFinger.Lift();
    return fingers.Apply(event);
}

bool InputState::Apply(const KeyEvent& event) {
    if (event.key == Key::None) return true;
    // Only downs are diverted into the text, so a key held since before the field opened can still
    // be released.
    if (textEntry && event.down && IsOnKeyboard(event.key)) {
        Type(event.key);
        return true;
    }
    // Drops repeats of a held key, and the up of a key that is not held.
    if (event.down == Has(held, event.key)) return true;
    // In a quick tap the down is taken in this frame and the up waits for the next.
    if (Has(pressed, event.key) || Has(released, event.key)) return false;
    // Comes before the key lists change, as the finger may refuse and the whole event then waits.
    if (event.key == Key::MouseLeft && !ApplyMouseFinger(event.down)) return false;

    (event.down ? pressed : released).push_back(event.key);
    if (event.down) {
        held.push_back(event.key);
    } else {
        std::erase(held, event.key);
    }
    return true;
}

bool InputState::Apply(const PointerEvent& event) {
    if (Mode() == PointerMode::Locked) {
        lookFinger.AddMotion(event.motion);
        return true;
    }
    pointer = event.position;
    return fingers.Apply({kMouseTouch, TouchEvent::Kind::Move, event.position});
}

bool InputState::Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
}

bool InputState::Apply(const StickEvent& event) {
    sticks[static_cast<size_t>(event.axis)] = event.value;
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    if (!textEntry) return true;
    composition = event.committed ? "" : event.text;
    if (event.committed) typed += event.text;
    return true;
}

bool InputState::Apply(const FocusLostEvent&) {
    // A key pressed in this frame must be seen before it is released. The order matters, because
    // CancelAll already changes the fingers when it succeeds.
    if (!pressed.empty() || !fingers.CancelAll()) return false;
    released.insert(released.end(), held.begin(), held.end());
    held.clear();
    sticks = {};
    lookFinger.Lift();
    return true;
}

bool InputState::ApplyMouseFinger(bool down) {
    // No finger is made in these cases, but true lets the button itself still count as a key.
    if (!pointer || Mode() == PointerMode::Locked) return true;
    return fingers.Apply({kMouseTouch, down ? TouchEvent::Kind::Down : TouchEvent::Kind::Up, *pointer});
}

void InputState::Type(Key key) {
    if (!composition.empty()) return;  // the input method has the keys
    if (key == Key::Backspace) typed += '\b';
    if (key == Key::Return || key == Key::KeypadEnter) typed += '\n';
    if (key == Key::Escape) typed += '\x1b';
}

}  // namespace korvane
