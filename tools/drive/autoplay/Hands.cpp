/*
 * Turns what the autoplayer wants into touch events, with a separate finger for each job so that
 * walking, looking, firing, tapping and holding can overlap. Push, Drag and HoldFire only note a
 * wish; Commit carries the wishes out and clears them, so one that is not repeated lifts its
 * finger at the next Commit. Tap and Hold press at once, and Commit later lifts those fingers.
 */
#include "drive/autoplay/Hands.h"

#include "platform/input/InputEvent.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Joystick.h"
#include "platform/ui/system/Inspection.h"

namespace korvane::drive {
namespace {

constexpr int kTapFrames = 4;
constexpr int kFramesBetweenTaps = 14;
constexpr Vec2 kPadHome{0.52f, 0.5f};  // as shares of the screen
constexpr float kPadReach = 0.42f;

}  // namespace

bool Hands::Finger::PressControl(std::string_view name) {
    if (!FindObject(name)) return false;  // far cheaper than looking at every control
    for (const SeenControl& seen : InspectControls()) {
        if (seen.name != name || seen.state != SeenControl::State::Ready) continue;
        Press(seen.point);
        return true;
    }
    return false;
}

void Hands::Finger::Press(Vec2 point) {
    at = start = point;
    PostInput(TouchEvent{id, TouchEvent::Kind::Down, point});
}

void Hands::Finger::Move(Vec2 point) {
    // Call this only for a finger that is down: it sets the place either way, and a lifted finger
    // would then count as down without a Down event. An unchanged place posts nothing.
    if (std::exchange(at, point) != point) PostInput(TouchEvent{id, TouchEvent::Kind::Move, point});
}

void Hands::Finger::Lift() {
    // Emptying the place makes a second call do nothing, so Commit can lift idle fingers on every
    // frame.
    if (at) PostInput(TouchEvent{id, TouchEvent::Kind::Up, *std::exchange(at, std::nullopt)});
}

Hands::~Hands() {
    for (Finger* finger : {&stick, &look, &trigger, &tapper, &holder}) finger->Lift();
}

bool Hands::Tap(std::string_view control) {
    // The count goes up in Commit: the finger lifts at the 4th and the next tap may come after the
    // 14th, which leaves ten frames between them with the finger up.
    if (framesSinceTap < kFramesBetweenTaps || !tapper.PressControl(control)) return false;
    framesSinceTap = 0;
    return true;
}

bool Hands::Hold(std::string_view control) {
    // One finger serves all holds, so it leaves the old control before it goes to a new one. Only
    // a view of the name is kept, so the text must outlive the hold, as a literal does.
    if (std::exchange(held, control) != control) holder.Lift();
    keepsHolding = holder.IsDown() || holder.PressControl(control);
    return keepsHolding;
}

void Hands::Commit() {
    WorkStick();
    WorkPad();
    if (!std::exchange(wantsFire, false)) {
        trigger.Lift();
    } else if (!trigger.IsDown()) {
        trigger.PressControl("Fire");
    }
    if (!std::exchange(keepsHolding, false)) holder.Lift();
    if (++framesSinceTap == kTapFrames) tapper.Lift();
}

void Hands::WorkStick() {
    const std::optional<Vec2> push = std::exchange(wantedPush, std::nullopt);
    const Ref<SceneObject> joystick = FindObject("Joystick");
    if (!push || !joystick) return stick.Lift();
    // The frame that presses does not push yet; the press sets the start from which later moves
    // are measured.
    if (!stick.IsDown()) return void(stick.PressControl("Joystick"));
    // Forward lies up the screen, towards smaller y. With a reach of 50 and a scale of 2, a push
    // of (0, 1) puts the finger 100 pixels above its start.
    stick.Move(stick.start + Vec2(push->x, -push->y) * joystick->Get<Joystick>()->reach * Canvas::ScreenScale());
}

void Hands::WorkPad() {
    const std::optional<Vec2> drag = std::exchange(wantedDrag, std::nullopt);
    if (!drag || !FindObject("Panning")) return look.Lift();
    if (!look.IsDown()) return look.Press(kPadHome * Screen::Size());

    const Vec2 next = look.Place() + *drag;
    // On a screen 1000 pixels wide the finger starts at 520 and can go 420 either way, so between
    // 100 and 940.
    if (glm::all(glm::lessThan(glm::abs(next - look.start), kPadReach * Screen::Size()))) return look.Move(next);
    // Out of room. The finger rests while the view catches up, and then starts again from the middle.
    if (++framesAtEdge < kTapFrames) return;
    framesAtEdge = 0;
    look.Lift();
}

}  // namespace korvane::drive
