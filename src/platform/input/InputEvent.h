#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/input/Input.h"

namespace korvane {

struct TouchEvent {
    enum class Kind { Down, Move, Up, Cancel };

    int64_t touch = 0;  ///< the device's own number for the finger
    Kind kind = Kind::Down;
    Vec2 position{};
};

/// Mouse and game pad buttons too.
struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};

struct PointerEvent {
    Vec2 position{};
    Vec2 motion{};
};

struct WheelEvent {
    float notches = 0;
};

struct StickEvent {
    Axis axis = Axis::Horizontal;
    float value = 0;
};

struct TextEvent {
    std::string text;
    bool committed = true;
};

/// Cancels every finger and releases every key.
struct FocusLostEvent {};

using InputEvent = std::variant<TouchEvent, KeyEvent, PointerEvent, WheelEvent, StickEvent, TextEvent, FocusLostEvent>;

/// The one way in, for devices, the driver and tests alike. The event takes effect as the next frame begins.
void PostInput(InputEvent event);

}  // namespace korvane
