/*
 * Turns a finger's distance from where it landed into a push of at most length 1, and moves the
 * base and knob to match. OnPress() sets the origin that Drag() measures from, and OnRelease()
 * clears the push. The event stick wraps the same steps and reports through signals that all such
 * sticks share, so listeners tell them apart by name.
 */
#include "platform/ui/controls/Joystick.h"

#include "platform/core/Global.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Frame.h"
#include "platform/ui/system/Geometry.h"

namespace korvane {
namespace {

struct Sticks {
    // Stays set after release; Axes() still gives zero then, because the release cleared that
    // stick's push.
    Ref<Joystick> held;
    Signal<const JoystickMove&> moveStarted;
    Signal<const JoystickMove&> moved;
    Signal<const JoystickMove&> moveEnded;
};

Global<Sticks> sticks;

/// Shifts a widget from where its frame puts it.
void Displace(Frame& frame, Vec2 units) { frame.Object().SetLocalPosition({units.x, -units.y, 0}); }

}  // namespace

KORVANE_COMPONENT(Joystick, FIELDS(interactable, base, knob, heldLook, reach, deadZone));
KORVANE_COMPONENT(EventJoystick, FIELDS(interactable, base, knob, heldLook, reach, deadZone));

Vec2 Joystick::Axes() { return sticks->held ? sticks->held->push : Vec2(0); }

void Joystick::Drag(Vec2 point) {
    Vec2 way = (PlaceOf(Object()).toScreen.Back(point) - origin) / reach;
    const float length = glm::length(way);
    // With a reach of 70, a finger 140 units to the right gives (2, 0), cut to (1, 0), and the
    // knob stops at 70.
    if (length > 1) way /= length;
    push = length > deadZone ? Vec2(way.x, -way.y) : Vec2(0);
    Displace(*knob, way * reach);
}

void Joystick::OnPress(Vec2 point) {
    sticks->held = this;
    origin = PlaceOf(Object()).toScreen.Back(point);
    Displace(*base, origin - base->LocalRect().Centre());
    if (heldLook) heldLook->SetActive(true);
}

void Joystick::OnRelease(bool) {
    push = {};
    Displace(*base, {});
    Displace(*knob, {});
    if (heldLook) heldLook->SetActive(false);
}

Signal<const JoystickMove&>& EventJoystick::MoveStarted() { return sticks->moveStarted; }

Signal<const JoystickMove&>& EventJoystick::Moved() { return sticks->moved; }

Signal<const JoystickMove&>& EventJoystick::MoveEnded() { return sticks->moveEnded; }

void EventJoystick::OnFrame() {
    if (IsHeld()) Moved().Raise({Object().Name(), Push()});
}

void EventJoystick::OnPress(Vec2 point) {
    Joystick::OnPress(point);
    MoveStarted().Raise({Object().Name(), Push()});
}

void EventJoystick::OnRelease(bool completed) {
    // Clears the push first, so the final report carries zero axes.
    Joystick::OnRelease(completed);
    MoveEnded().Raise({Object().Name(), Push()});
}

}  // namespace korvane
