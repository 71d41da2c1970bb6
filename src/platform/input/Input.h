#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/input/Key.h"

namespace korvane {

/// A finger's id is below this; further fingers are ignored.
inline constexpr int kMaxFingers = 5;

enum class FingerPhase { Began, Moved, Stationary, Ended };

/// Every finger is seen Began in one frame and Ended in a later one, however quick the tap.
struct Finger {
    int id = 0;
    FingerPhase phase = FingerPhase::Began;
    Vec2 position{};         ///< pixels from the screen's top left
    Vec2 delta{};            ///< since the last frame
    bool cancelled = false;  ///< it Ended because the system took it away, not because it was lifted
    bool looks = false;      ///< it is the locked pointer's motion, and lies on the look pad wherever it is
};

/// Right and Forward are W, A, S, D and the arrows; the others are a game pad's sticks. For the stick on the screen
/// see `Joystick`.
enum class Axis { Right, Forward, Horizontal, Vertical, Horizontal_Right };
KORVANE_ENUM(Axis, Right, Forward, Horizontal, Vertical, Horizontal_Right);

enum class PointerMode { Free, Confined, Locked };

/// A named button of the desktop and the game pad: Fire1 is the left mouse button, the left Control key or the pad's
/// first button.
enum class NamedButton { Fire1 };
KORVANE_ENUM(NamedButton, Fire1);

/// What the player does in this frame. A free pointer is a finger while its left button is held.
namespace Input {

/// In the order in which they came down.
std::span<const Finger> Fingers();

/// A key is Pressed in one frame and Released in a later one. Keys that go into a text field are not seen here.
bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);
std::span<const Key> PressedKeys();
/// Any of the button's keys was pressed in this frame.
bool Pressed(NamedButton button);

/// From -1 to 1; right and forward are positive.
float AxisValue(Axis axis);
/// Notches that the wheel was turned away from the player.
float Wheel();
/// Where the free pointer is, unless it is locked or has never moved.
std::optional<Vec2> Pointer();

/// What the game would like; Free again whenever a scene is loaded.
void SetPointerMode(PointerMode mode);
/// What holds: a lock gives way while anything keeps the pointer free.
PointerMode CurrentPointerMode();
/// Counted: every call with true needs one with false.
void KeepPointerFree(bool keep);
/// Lifts the locked pointer's finger, so that its next motion begins anew.
void LiftLookFinger();

/// Opens the system's keyboard or input method beside `field` (pixels), or closes it.
void SetTextEntry(std::optional<Rect> field);
std::optional<Rect> TextEntry();
/// What was typed during text entry, in order; Backspace is '\b', Return '\n' and Escape '\x1b'.
const std::string& Typed();
/// What the input method shows but has not yet committed.
const std::string& Composition();

}  // namespace Input
}  // namespace korvane
