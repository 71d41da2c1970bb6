#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/controls/Control.h"

namespace korvane {

class Frame;

/// A thumb stick. Its frame is the area in which a finger takes it, and the base jumps under that finger.
class Joystick : public Control {
public:
    /// A child of this object.
    Ref<Frame> base;
    /// A child of the base.
    Ref<Frame> knob;
    /// Shown only while it is held.
    Ref<SceneObject> heldLook;
    /// Units from the middle to a full push.
    float reach = 70;
    /// The share of the reach that counts as no push.
    float deadZone = 0.1f;

    /// The push of the stick that is held, if any: x right ("Horizontal"), y forward ("Vertical"), at most 1 long.
    static Vec2 Axes();

    void Drag(Vec2 point) override;
    Manner Handling() const override { return Manner::Surface; }

protected:
    Vec2 Push() const { return push; }
    void OnPress(Vec2 point) override;
    void OnRelease(bool completed) override;

private:
    Vec2 origin{};
    Vec2 push{};
};

struct JoystickMove {
    std::string joystickName;  ///< its object's
    Vec2 axes;
};

/// A stick that also reports to whoever listens: once when it is taken, in every frame while it is held, and once when
/// it is let go.
class EventJoystick : public Joystick {
public:
    static Signal<const JoystickMove&>& MoveStarted();
    static Signal<const JoystickMove&>& Moved();
    static Signal<const JoystickMove&>& MoveEnded();

private:
    void OnFrame() override;
    void OnPress(Vec2 point) override;
    void OnRelease(bool completed) override;
};

}  // namespace korvane
