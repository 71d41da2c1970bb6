#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace korvane::drive {

/// The autoplayer's fingers: all that it can do to the game. Say each frame what they should do, then call `Commit`;
/// a finger that was given nothing to do lifts.
class Hands {
public:
    ~Hands();

    /// Right and forward, up to a length of 1.
    void Push(Vec2 stick) { wantedPush = stick; }
    /// Drags the look pad by this many pixels.
    void Drag(Vec2 pixels) { wantedDrag = pixels; }
    void HoldFire() { wantsFire = true; }
    /// Taps the control of that name, if it can be pressed and the last tap is over.
    bool Tap(std::string_view control);
    /// Keeps a finger on the control of that name. False when it cannot be pressed.
    bool Hold(std::string_view control);

    void Commit();

private:
    class Finger {
    public:
        explicit Finger(int64_t id) : id(id) {}

        bool IsDown() const { return at.has_value(); }
        Vec2 Place() const { return *at; }
        bool PressControl(std::string_view name);
        void Press(Vec2 point);
        void Move(Vec2 point);
        void Lift();

        Vec2 start{};

    private:
        int64_t id;
        std::optional<Vec2> at;
    };

    void WorkStick();
    void WorkPad();

    Finger stick{9001}, look{9002}, trigger{9003}, tapper{9004}, holder{9005};
    std::optional<Vec2> wantedPush;
    std::optional<Vec2> wantedDrag;
    bool wantsFire = false;
    std::string_view held;
    bool keepsHolding = false;
    int framesSinceTap = 1000;
    int framesAtEdge = 0;
};

}  // namespace korvane::drive
